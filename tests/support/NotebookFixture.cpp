#include "tests/support/NotebookFixture.h"

#include "dialogs/Unit3.h"
#include "link/Unit4.h"
#include "link/Unit5.h"

void NotebookFixture::SetUp()
{
    ModemOnCom::SetUp();
    OpenPort();
    // No test here waits for silence; a longer budget keeps a busy machine from failing a
    // reply that is merely slow.
    ReplyTimeout = EncodeTime(0, 0, 3, 0);
    form = std::make_unique<TNotebookDlg1>(nullptr);
}

void NotebookFixture::TearDown()
{
    form.reset();
    ModemOnCom::TearDown();
}

void NotebookFixture::AnswerWith(const std::string& command, const Lines& lines)
{
    modem.AddFault(modemsim::Trigger::Command(command), modemsim::Fault::Raw(CrLfText(lines)));
}

Lines NotebookFixture::Log() const
{
    return LinesOf(form->ListBox1->Items());
}
