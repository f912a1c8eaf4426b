#pragma once

#include "dialogs/Unit2.h"
#include "tests/support/Lines.h"
#include "tests/support/ModemOnCom.h"

#include <memory>
#include <string>

// The real notebook form, offscreen, talking through the program's modem connection to a
// simulated modem of its own.
class NotebookFixture : public ModemOnCom {
protected:
    void SetUp() override;
    void TearDown() override;

    // The next time the modem receives "AT" + command, it answers exactly these lines, each
    // ended by CR LF, in place of its own answer.
    void AnswerWith(const std::string& command, const Lines& lines);

    Lines Log() const;
    // What the modem has received, one command line each, without the CR.
    Lines CommandLines() const { return modem.CommandLines(); }
    std::int32_t Progress() const { return form->ProgressBar1->Position(); }

    std::unique_ptr<TNotebookDlg1> form;
};
