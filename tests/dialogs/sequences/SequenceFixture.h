#pragma once

#include "tests/support/FileContent.h"
#include "tests/support/Lines.h"
#include "tests/support/NotebookFixture.h"

#include <QByteArray>
#include <QString>
#include <filesystem>
#include <string>
#include <vector>

// The program's command line as if it had been started with these arguments.
void UseCommandLine(std::vector<std::string> arguments);

struct Answered {
    bool pressed;
    QString title;
    QString text;
    QByteArray sourceText;
};

// What the form shows while a message box waits for the user.
struct UnderTheBox {
    bool panelShown = false;
    bool notebookEnabled = false;
};

// The notebook form with the simulated modem as COM 1, where the search dialog finds it,
// started with "/L" in a folder of its own. The handlers run as the class library calls them,
// inside its exception frame.
class Sequence : public NotebookFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The timer's tick; the search dialog is answered with the given button.
    void Read(const char* searchButton = "&Connect");
    // A click on "Send settings to modem"; the warning is answered with the given button.
    Answered Send(const char* answer = "&Yes");

    // The page "Information" puts a caption before each line; the modem's text follows it.
    Lines ProductLinesShown() const;
    std::string LogFile() const;
    bool LogFileExists() const { return std::filesystem::exists("modem.log"); }

private:
    std::filesystem::path folder_;
    std::filesystem::path startedIn_;
};
