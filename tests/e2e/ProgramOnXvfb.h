#pragma once

#include "tests/support/ChildProcess.h"
#include "tests/support/XvfbDisplay.h"
#include "tools/modemsim/Modem.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A point in a window's client area, in pixels from its top-left corner.
struct Spot {
    int x;
    int y;
};

// The real program on an X server of the test's own, with the simulated modem as COM 1 and
// a folder of the test's own as its current directory, driven with xdotool as a user would.
class ProgramOnXvfb : public testing::Test {
protected:
    static constexpr const char* MainTitle = "Tovik Zefra II setup (v.1.0)";
    static constexpr const char* SearchTitle = "Tovik Zefra II configuration, select com port";
    static constexpr const char* WarningTitle = "Warning";
    // The failure box of both dialogs carries the program file's path as its title.
    static constexpr const char* FailureTitle = TOVIK_SETUP;

    void SetUp() override;
    void TearDown() override;

    void StartProgram(const std::vector<std::string>& arguments = {"/L"});

    // The id of the shown window with exactly that title, empty when none came in time.
    std::string WaitForWindow(const std::string& title, std::chrono::milliseconds limit);
    bool WaitUntilGone(const std::string& title, std::chrono::milliseconds limit);
    void Click(const std::string& window, Spot spot);
    // Keys as xdotool names them ("alt+c", "Down"), to the window, which gets the focus.
    void Keys(const std::string& window, const std::string& keys);
    void Type(const std::string& window, const std::string& text);

    // Starts the program with "/L" and presses "~Connect" in its search dialog.
    void StartAndConnect();
    // The same, then waits for the read's end: modem.log written with a complete reply at
    // its end.
    void ConnectAndAwaitRead();
    // "Send settings to modem" on the page "Update"; gives the warning's window, empty when
    // none came within the limit.
    std::string OpenSendWarning(std::chrono::milliseconds limit = std::chrono::seconds(5));
    // The same, confirmed with Yes.
    void ConfirmSend();
    // Presses "~Ok" of the failure box once it comes.
    void DismissFailureBox(std::chrono::milliseconds limit);
    // The notebook takes input: the send's warning opens from the page "Update" and is
    // answered with No.
    void ExpectNotebookUsable();
    // "~Cancel" on the main form; gives the program's exit code.
    std::optional<int> CancelProgram();
    // The X server goes away under the program; nothing can be shown or pressed after.
    void EndDisplay();

    std::filesystem::path LogFile() const { return folder_ / "modem.log"; }
    // modem.log once its content holds at least minimumLines lines and has settled;
    // every line checked to end in CR LF. Empty when the file never came.
    std::vector<std::string> AwaitLog(std::size_t minimumLines, std::chrono::milliseconds limit);
    std::vector<std::string> ReadLog();
    // The lines the modem received since it started, each without its CR.
    std::vector<std::string> ReceivedLines() const { return modem.CommandLines(); }

    modemsim::Modem modem;
    std::unique_ptr<ChildProcess> program;

private:
    std::string X(const std::string& command);
    void SaveScreenOnFailure();

    std::unique_ptr<XvfbDisplay> display_;
    std::filesystem::path folder_;
    std::filesystem::path startedIn_;
};

// Where the main form's controls lie in its client area, as the form description places them
// and Qt draws the tabs with the Liberation fonts. A page's client area stands 15 px in from
// the notebook's sides and, with those tabs, 56 px below the notebook's top (Qt's page
// begins at 2, 29; the area lies 13, 27 into it); a profile page's area lies as far into
// its own page.
namespace mainform {
inline constexpr Spot CancelButton{565, 445};
inline constexpr Spot MsnTab{120, 15};
inline constexpr Spot LocalNumbersTab{235, 15};
inline constexpr Spot ProfilesTab{332, 15};
inline constexpr Spot UpdateTab{505, 15};
inline constexpr Spot SendButton{313, 368};
inline constexpr Spot CountryBox{302, 203};
// Page "MSN options": the number of row r and its PC box.
inline constexpr Spot MsnNumber(int row)
{
    return {196, 101 + 30 * row};
}
inline constexpr Spot MsnPcBox(int row)
{
    return {317, 100 + 30 * row};
}
// Page "Local numbers": the TEL2 box and the tone's up arrow of row r.
inline constexpr Spot LocalTel2Box(int row)
{
    return {327, 98 + 30 * row};
}
inline constexpr Spot LocalToneUp(int row)
{
    return {419, 96 + 30 * row};
}
// Page "Profiles", "Profile 0": "DCD always on".
inline constexpr Spot DcdAlwaysOnBox{284, 151};
} // namespace mainform
