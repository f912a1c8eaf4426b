/*
 * Puts the notebook form into a throwaway folder with the simulated modem as COM1, and drives its
 * read and send with the dialogs answered in advance. SetUp() must run before Read() or Send(),
 * and TearDown() undoes its changes to the folder.
 */
#include "tests/dialogs/sequences/SequenceFixture.h"

#include "platform/rtl/CommandLine.h"
#include "tests/support/ModalPresser.h"

#include <cstdlib>

void UseCommandLine(std::vector<std::string> arguments)
{
    // The pointers are collected after this insert, because it may move the strings.
    arguments.insert(arguments.begin(), "tovik-setup");
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    SetCommandLine(static_cast<int>(argv.size()), argv.data());
}

void Sequence::SetUp()
{
    NotebookFixture::SetUp();
    setenv("COM1", modem.SlavePath().c_str(), 1);
    char pattern[] = "/tmp/tovik-sequence-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    startedIn_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
    UseCommandLine({"/L"});
}

void Sequence::TearDown()
{
    // The form goes first, then the folder is left. Its permissions come back before the removal,
    // since a test may have made it read-only.
    NotebookFixture::TearDown();
    std::filesystem::current_path(startedIn_);
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all);
    std::filesystem::remove_all(folder_);
}

void Sequence::Read(const char* searchButton)
{
    ModalPresser search(searchButton);
    CallEventHandler(form->Timer1->OnTimer(), form->Timer1);
    ASSERT_TRUE(search.Pressed());
}

Answered Sequence::Send(const char* answer)
{
    ModalPresser warning(answer);
    form->Button1->Click();
    return {warning.Pressed(), warning.Title(), warning.Text(), warning.SourceText()};
}

Lines Sequence::ProductLinesShown() const
{
    Lines shown;
    for (const std::string& line : LinesOf(form->ListBox2->Items())) {
        // Cuts after the first " : ", three characters long; a line without it stays whole.
        const std::size_t colon = line.find(" : ");
        shown.push_back(colon == std::string::npos ? line : line.substr(colon + 3));
    }
    return shown;
}

std::string Sequence::LogFile() const
{
    return Slurp("modem.log");
}
