#pragma once

#include "dialogs/Unit2.h"
#include "tests/support/ModemOnCom.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

// The real notebook form, offscreen, talking through the program's modem connection to a
// simulated modem of its own.
class NotebookFixture : public ModemOnCom {
protected:
    void SetUp() override;
    void TearDown() override;

    // The next time the modem receives "AT" + command, it answers exactly these lines, each
    // ended by CR LF, in place of its own answer.
    void AnswerWith(const std::string& command, const std::vector<std::string>& lines);

    std::vector<std::string> Log() const;
    // What the modem has received, one command line each, without the CR.
    std::vector<std::string> CommandLines() const { return modem.CommandLines(); }
    std::int32_t Progress() const { return form->ProgressBar1->Position(); }

    std::unique_ptr<TNotebookDlg1> form;
};

std::vector<std::string> LinesOf(TStrings& lines);

// A case of a table shows as its name, in the list of tests as in a failure.
template <class Case>
    requires requires(const Case& c, std::ostream& out) { out << c.name; }
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}
