// The real program on an X server of its own, driven as a user would with xdotool.

#include "tests/support/ChildProcess.h"
#include "tests/support/XvfbDisplay.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>

#ifndef TOVIK_SETUP
#error "the build gives the program's path"
#endif

namespace {

using namespace std::chrono_literals;

const std::filesystem::path screenshots = SCREENSHOT_FOLDER;
const std::string MainWindowTitle = "Tovik Zefra II setup (v.1.0)";
const std::string SearchTitle = "Tovik Zefra II configuration, select com port";

class OnXvfb : public testing::Test {
protected:
    std::string X(const std::string& command) { return display_.Run(command); }

    // Clicks at a point given in the window's own coordinates.
    void ClickIn(const std::string& window, int x, int y)
    {
        std::istringstream shell(X("xdotool getwindowgeometry --shell " + window));
        int left = 0;
        int top = 0;
        for (std::string line; std::getline(shell, line);) {
            if (line.starts_with("X=")) {
                left = std::stoi(line.substr(2));
            } else if (line.starts_with("Y=")) {
                top = std::stoi(line.substr(2));
            }
        }
        X("xdotool mousemove --sync " + std::to_string(left + x) + " " + std::to_string(top + y) + " click 1");
    }

    std::vector<std::string> OnThisDisplay() { return {display_.Environment(), "QT_QPA_PLATFORM=xcb"}; }

    XvfbDisplay display_;
};

TEST_F(OnXvfb, TheProgramShowsItsMainWindowAndCancelEndsItWithExitCodeZero)
{
    ChildProcess program({TOVIK_SETUP}, OnThisDisplay());
    const std::string mainWindow = display_.WaitForWindow(MainWindowTitle, 15s);
    ASSERT_FALSE(mainWindow.empty()) << "no main window";
    std::filesystem::create_directories(screenshots);
    // Qt draws the window once it is shown, and nothing outside the program tells when it is
    // done; the picture is only looked at, never compared.
    std::this_thread::sleep_for(300ms);
    X("import -window " + mainWindow + " " + (screenshots / "program-main-window.png").string());

    // Once the search dialog opens on the first tick, it is cancelled first.
    const std::string search = display_.WaitForWindow(SearchTitle, 1500ms);
    if (!search.empty()) {
        ClickIn(search, 295 + 42, 175 - 95 - 15);
        ASSERT_TRUE(display_.WaitUntilGone(SearchTitle, 5s)) << "the search dialog stays";
    }
    ASSERT_TRUE(program.Running());
    // "~Cancel": 100 x 34 at x 515, lower edge 4 above the bottom of the 467 high client area.
    ClickIn(mainWindow, 515 + 50, 467 - 4 - 17);
    EXPECT_EQ(program.WaitForExit(10s), std::optional<int>(0));
}

TEST_F(OnXvfb, SigtermFromTheSystemEndsTheProgramWithExitCodeZero)
{
    ChildProcess program({TOVIK_SETUP}, OnThisDisplay());
    ASSERT_FALSE(display_.WaitForWindow(MainWindowTitle, 15s).empty()) << "no main window";
    const std::string search = display_.WaitForWindow(SearchTitle, 1500ms);
    if (!search.empty()) {
        ClickIn(search, 295 + 42, 175 - 95 - 15);
    }
    program.Signal(SIGTERM);
    EXPECT_EQ(program.WaitForExit(10s), std::optional<int>(0));
}

TEST_F(OnXvfb, PicturesOfBothFormsAndEveryPageGoToTheBuildFolder)
{
    ChildProcess pictures({FORM_SCREENSHOTS, screenshots.string()}, OnThisDisplay());
    EXPECT_EQ(pictures.WaitForExit(30s), std::optional<int>(0));
    for (const char* name : {"main-window.png", "page-0.png", "page-1.png", "page-2.png", "page-3.png", "page-4.png",
                             "page-5.png", "page-3-profile-1.png", "progress-panel.png", "find-modem.png"}) {
        EXPECT_TRUE(std::filesystem::file_size(screenshots / name) > 1000) << name;
    }
}

} // namespace
