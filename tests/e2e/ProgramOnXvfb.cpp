#include "tests/e2e/ProgramOnXvfb.h"

#include "tests/support/FileContent.h"
#include "tests/support/WaitUntil.h"

#include <cstdlib>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// No log line holds a CR or an LF of its own, so each one belongs to a CR LF.
bool OnlyCrLfBreaks(const std::string& text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool crOfPair = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
        const bool lfOfPair = text[i] == '\n' && i > 0 && text[i - 1] == '\r';
        if ((text[i] == '\r' && !crOfPair) || (text[i] == '\n' && !lfOfPair)) {
            return false;
        }
    }
    return true;
}

// Each look at the log reads modem.log.
constexpr std::chrono::milliseconds BetweenLooks{20};

// The program gives no sign outside itself of having taken a click or a key, so a pause
// lets it take one before the next step looks at its effect.
constexpr std::chrono::milliseconds InputPause{150};

} // namespace

void ProgramOnXvfb::SetUp()
{
    display_ = std::make_unique<XvfbDisplay>();
    char pattern[] = "/tmp/tovik-e2e-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    // The program writes modem.log into the directory it was started in. CTest runs every
    // test in a process of its own, so changing this one's directory touches no other.
    startedIn_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
    modem.Start();
}

void ProgramOnXvfb::TearDown()
{
    SaveScreenOnFailure();
    program.reset();
    modem.Stop();
    std::filesystem::current_path(startedIn_);
    std::filesystem::remove_all(folder_);
}

void ProgramOnXvfb::StartProgram(const std::vector<std::string>& arguments)
{
    std::vector<std::string> command{TOVIK_SETUP};
    command.insert(command.end(), arguments.begin(), arguments.end());
    program = std::make_unique<ChildProcess>(
        command, std::vector<std::string>{display_->Environment(), "QT_QPA_PLATFORM=xcb", "COM1=" + modem.SlavePath()});
}

std::string ProgramOnXvfb::X(const std::string& command)
{
    return display_->Run(command + " 2>/dev/null");
}

std::string ProgramOnXvfb::WaitForWindow(const std::string& title, std::chrono::milliseconds limit)
{
    return display_->WaitForWindow(title, limit);
}

bool ProgramOnXvfb::WaitUntilGone(const std::string& title, std::chrono::milliseconds limit)
{
    return display_->WaitUntilGone(title, limit);
}

void ProgramOnXvfb::Click(const std::string& window, Spot spot)
{
    X("xdotool mousemove --sync --window " + window + " " + std::to_string(spot.x) + " " + std::to_string(spot.y) +
      " click 1");
    std::this_thread::sleep_for(InputPause);
}

void ProgramOnXvfb::Keys(const std::string& window, const std::string& keys)
{
    // Without a window manager nothing moves the focus to a window but the program itself.
    X("xdotool windowfocus --sync " + window + " key " + keys);
    std::this_thread::sleep_for(InputPause);
}

void ProgramOnXvfb::Type(const std::string& window, const std::string& text)
{
    X("xdotool windowfocus --sync " + window + " type " + ShellQuoted(text));
    std::this_thread::sleep_for(InputPause);
}

void ProgramOnXvfb::StartAndConnect()
{
    StartProgram();
    const std::string search = WaitForWindow(SearchTitle, 15s);
    ASSERT_FALSE(search.empty()) << "no search dialog";
    Keys(search, "alt+c");
}

void ProgramOnXvfb::ConnectAndAwaitRead()
{
    StartAndConnect();
    ASSERT_TRUE(WaitUntilGone(SearchTitle, 10s)) << "the modem was not found";
    // The read's last reply, to "+GCI?", ends the file.
    ASSERT_TRUE(WaitUntil(
        [&] {
            const std::vector<std::string> lines = ReadLog();
            return !lines.empty() && lines.back() == "OK" && lines.size() > 3 && lines[lines.size() - 4] == "AT+GCI?";
        },
        30s, BetweenLooks))
        << "the read did not end";
}

std::string ProgramOnXvfb::OpenSendWarning(std::chrono::milliseconds limit)
{
    const std::string notebook = WaitForWindow(MainTitle, 1s);
    Click(notebook, mainform::UpdateTab);
    Click(notebook, mainform::SendButton);
    return WaitForWindow(WarningTitle, limit);
}

void ProgramOnXvfb::ConfirmSend()
{
    const std::string warning = OpenSendWarning();
    ASSERT_FALSE(warning.empty()) << "no warning";
    Keys(warning, "alt+y");
}

void ProgramOnXvfb::DismissFailureBox(std::chrono::milliseconds limit)
{
    const std::string box = WaitForWindow(FailureTitle, limit);
    ASSERT_FALSE(box.empty()) << "no failure box";
    Keys(box, "Return");
    ASSERT_TRUE(WaitUntilGone(FailureTitle, 5s));
}

void ProgramOnXvfb::ExpectNotebookUsable()
{
    const std::string warning = OpenSendWarning();
    ASSERT_FALSE(warning.empty()) << "the notebook takes no input";
    Keys(warning, "alt+n");
    EXPECT_TRUE(WaitUntilGone(WarningTitle, 5s));
}

std::optional<int> ProgramOnXvfb::CancelProgram()
{
    const std::string notebook = WaitForWindow(MainTitle, 1s);
    if (notebook.empty()) {
        return std::nullopt;
    }
    Click(notebook, mainform::CancelButton);
    return program->WaitForExit(10s);
}

void ProgramOnXvfb::EndDisplay()
{
    display_->End();
}

std::vector<std::string> ProgramOnXvfb::ReadLog()
{
    const std::string text = Slurp(LogFile());
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    // A file still being written may end in the middle of a line; that piece is no line yet.
    return lines;
}

std::vector<std::string> ProgramOnXvfb::AwaitLog(std::size_t minimumLines, std::chrono::milliseconds limit)
{
    std::string settled;
    WaitUntil(
        [&] {
            const std::string text = Slurp(LogFile());
            const bool same = !text.empty() && text == settled;
            settled = text;
            return same && ReadLog().size() >= minimumLines;
        },
        limit, BetweenLooks);
    const std::string text = Slurp(LogFile());
    EXPECT_TRUE(text.empty() || text.ends_with("\r\n")) << "the last line lacks its CR LF";
    EXPECT_TRUE(OnlyCrLfBreaks(text)) << "a CR or an LF outside a CR LF";
    return ReadLog();
}

void ProgramOnXvfb::SaveScreenOnFailure()
{
    if (!HasFailure()) {
        return;
    }
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path picture =
        startedIn_ / (std::string(test->test_suite_name()) + "." + test->name() + ".png");
    X("import -window root " + picture.string());
    ADD_FAILURE() << "the screen at the end: " << picture;
}
