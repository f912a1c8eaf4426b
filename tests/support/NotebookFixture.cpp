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

void NotebookFixture::AnswerWith(const std::string& command, const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line + "\r\n";
    }
    modem.AddFault(modemsim::Trigger::Command(command), modemsim::Fault::Raw(bytes));
}

std::vector<std::string> NotebookFixture::Log() const
{
    return LinesOf(form->ListBox1->Items());
}

std::vector<std::string> LinesOf(TStrings& lines)
{
    std::vector<std::string> result;
    for (std::int32_t i = 0; i < lines.Count(); ++i) {
        result.push_back(lines.Get(i).str());
    }
    return result;
}
