// Started where no window can be shown, the program says so in one line of its own and ends
// with exit code 1, without a signal, a core dump or Qt's advice to reinstall it. Started
// where one can, it says on standard error what Qt says while it starts, as before.

#include "tests/support/FileContent.h"
#include "tests/support/NamedCases.h"
#include "tests/support/WaitUntil.h"
#include "tests/support/XvfbDisplay.h"

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using namespace std::chrono_literals;

// The environment of a login without a window system: nothing tells Qt where a display is
// or which platform to take, so it takes its default, as for a user who sets nothing.
std::vector<std::string> LoginWithoutWindowSystem()
{
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view text = *entry;
        const std::string_view name = text.substr(0, text.find('='));
        if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "QT_QPA_PLATFORM" && name != "XDG_SESSION_TYPE") {
            environment.emplace_back(text);
        }
    }
    return environment;
}

// The real program in that environment with the extra entries, its standard error going
// to a file of the test's own; killed when the test lets go of it while it still runs.
class ProgramWithErrors {
public:
    explicit ProgramWithErrors(const std::vector<std::string>& extraEnvironment)
    {
        char pattern[] = "/tmp/tovik-errors-XXXXXX";
        const int created = mkstemp(pattern);
        if (created < 0) {
            throw std::runtime_error("no file for the program's standard error");
        }
        close(created);
        errors_ = pattern;
        std::vector<std::string> environment = LoginWithoutWindowSystem();
        environment.insert(environment.end(), extraEnvironment.begin(), extraEnvironment.end());
        std::vector<char*> envp;
        for (std::string& entry : environment) {
            envp.push_back(entry.data());
        }
        envp.push_back(nullptr);
        std::string program = TOVIK_SETUP;
        char* argv[] = {program.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Appending, the program's writes never land where the test has read up to.
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, pattern, O_WRONLY | O_APPEND, 0);
        const int failed = posix_spawn(&pid_, argv[0], &actions, nullptr, argv, envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (failed != 0) {
            std::filesystem::remove(errors_);
            throw std::runtime_error("cannot start " + program);
        }
    }
    ~ProgramWithErrors()
    {
        if (!ended_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        std::filesystem::remove(errors_);
    }
    ProgramWithErrors(const ProgramWithErrors&) = delete;
    ProgramWithErrors& operator=(const ProgramWithErrors&) = delete;

    // The status as waitpid gives it, once the program has ended within the limit.
    std::optional<int> WaitForEnd(std::chrono::milliseconds limit)
    {
        ended_ = WaitUntil([&] { return waitpid(pid_, &status_, WNOHANG) == pid_; }, limit, 10ms);
        return ended_ ? std::optional(status_) : std::nullopt;
    }

    // Everything written on standard error so far.
    std::string Errors() const { return Slurp(errors_); }

private:
    std::filesystem::path errors_;
    pid_t pid_ = -1;
    int status_ = 0;
    bool ended_ = false;
};

// A display number that no X server of this machine serves: no socket for it in the folder
// where local X servers keep theirs, and far above the numbers that the tests' own Xvfb,
// which takes the lowest free one, comes to.
std::string DisplayWhereNothingListens()
{
    int number = 6000;
    while (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number))) {
        ++number;
    }
    return ":" + std::to_string(number);
}

struct NoDisplayCase : NamedCase {
    bool displayNamed;
};

class NoDisplay : public testing::TestWithParam<NoDisplayCase> {};

TEST_P(NoDisplay, OneLineOfItsOwnAndExitCodeOne)
{
    std::vector<std::string> environment;
    std::string named = "DISPLAY is not set";
    if (GetParam().displayNamed) {
        const std::string display = DisplayWhereNothingListens();
        environment.push_back("DISPLAY=" + display);
        named = "\"" + display + "\"";
    }
    ProgramWithErrors program(environment);
    const std::optional<int> status = program.WaitForEnd(30s);
    ASSERT_TRUE(status) << "the program did not end";
    ASSERT_FALSE(WIFSIGNALED(*status)) << "ended by signal " << WTERMSIG(*status);
    EXPECT_EQ(WEXITSTATUS(*status), 1);
    const std::string errors = program.Errors();
    EXPECT_TRUE(errors.starts_with("tovik-setup: cannot open display")) << errors;
    EXPECT_TRUE(errors.ends_with('\n') && std::count(errors.begin(), errors.end(), '\n') == 1)
        << "not exactly one line: " << errors;
    EXPECT_NE(errors.find(named), std::string::npos) << errors;
}

INSTANTIATE_TEST_SUITE_P(EndToEnd, NoDisplay,
                         testing::Values(NoDisplayCase{"DisplayNotSet", false},
                                         NoDisplayCase{"NothingListensOnTheDisplay", true}),
                         ByCaseName());

// Qt warns of the first platform in the list, which does not exist, and starts on the next.
TEST(StartOnADisplay, WhatQtSaysWhileItStartsReachesStandardErrorAsQtWritesIt)
{
    const XvfbDisplay display;
    ProgramWithErrors program({display.Environment(), "QT_QPA_PLATFORM=nosuchplatform;xcb"});
    const std::string warning = "qt.qpa.plugin: Could not find the Qt platform plugin \"nosuchplatform\"";
    EXPECT_TRUE(WaitUntil([&] { return program.Errors().find(warning) != std::string::npos; }, 15s, 10ms))
        << program.Errors();
    EXPECT_EQ(program.Errors().find("cannot open display"), std::string::npos) << program.Errors();
}

} // namespace
