/*
 * Starts a private X server, learns its display number through a pipe and looks for windows there
 * by running xdotool. Run puts the display's name in front of each shell command, so it depends on
 * the constructor having read that name. ShownWindow takes a single look, and the two waiting
 * methods repeat it.
 */
#include "tests/support/XvfbDisplay.h"

#include "tests/support/WaitUntil.h"

#include <poll.h>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <unistd.h>

namespace {

// Each look at the screen starts xdotool.
constexpr std::chrono::milliseconds BetweenLooks{20};

// An exact title as an anchored pattern for xdotool, every character taken literally.
std::string ExactTitlePattern(const std::string& title)
{
    // "Setup (1)" becomes "^Setup \(1\)$"; without the anchors a longer title that contains it
    // would match too.
    std::string pattern = "^";
    for (const char c : title) {
        if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos) {
            pattern += '\\';
        }
        pattern += c;
    }
    return pattern + "$";
}

} // namespace

XvfbDisplay::XvfbDisplay()
{
    int fds[2];
    if (pipe(fds) != 0) {
        throw std::runtime_error("no pipe for Xvfb");
    }
    server_ =
        std::make_unique<ChildProcess>(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen",
                                                                "0", "1024x768x24", "-nolisten", "tcp"},
                                       std::vector<std::string>{});
    // With this copy of the write end closed, a server that dies early shows as end of file
    // instead of using up the whole wait.
    close(fds[1]);
    std::string number;
    pollfd waiting{fds[0], POLLIN, 0};
    char c = 0;
    // The ten seconds apply to each byte, not to the number as a whole.
    while (poll(&waiting, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') {
        number += c;
    }
    close(fds[0]);
    if (number.empty()) {
        throw std::runtime_error("Xvfb named no display");
    }
    name_ = ":" + number;
}

std::string XvfbDisplay::Run(const std::string& command) const
{
    return RunAndRead("DISPLAY=" + name_ + " " + command);
}

std::string XvfbDisplay::ShownWindow(const std::string& title) const
{
    std::string id;
    // Extraction takes the first word only, so several matching windows still give one id, and no
    // output leaves it empty.
    std::istringstream(
        Run("xdotool search --onlyvisible --name " + ShellQuoted(ExactTitlePattern(title)) + " 2>/dev/null")) >>
        id;
    return id;
}

std::string XvfbDisplay::WaitForWindow(const std::string& title, std::chrono::milliseconds limit) const
{
    std::string id;
    WaitUntil(
        [&] {
            id = ShownWindow(title);
            return !id.empty();
        },
        limit, BetweenLooks);
    return id;
}

bool XvfbDisplay::WaitUntilGone(const std::string& title, std::chrono::milliseconds limit) const
{
    return WaitUntil([&] { return ShownWindow(title).empty(); }, limit, BetweenLooks);
}

void XvfbDisplay::End()
{
    server_->End();
}
