// Figures of a read whose listing of the stored profiles comes with many lines more, and of a
// send after it, against the simulated modem at once: how their wall times grow with the lines
// received. Time that grows with the lines is the cost of reading them; time that grows with
// their square would be the log's doing. It reports; it does not judge.

#include "bench/ButtonPresser.h"
#include "dialogs/Unit2.h"
#include "dialogs/Units.h"
#include "platform/rtl/ExitChain.h"
#include "tools/modemsim/Modem.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int LineCounts[] = {5000, 10000, 20000};

std::string ExtraLines(int count)
{
    std::string lines;
    for (int n = 0; n < count; ++n) {
        lines += "LISTING LINE " + std::to_string(n) + "\r\n";
    }
    return lines;
}

Seconds Timed(void (*run)(TNotebookDlg1&), TNotebookDlg1& form)
{
    const auto start = Clock::now();
    run(form);
    return Clock::now() - start;
}

void Read(TNotebookDlg1& form)
{
    ButtonPresser connect("&Connect");
    CallEventHandler(form.Timer1->OnTimer(), form.Timer1);
}

void Send(TNotebookDlg1& form)
{
    ButtonPresser yes("&Yes");
    form.Button1->Click();
}

struct Figures {
    Seconds read;
    Seconds send;
    std::int32_t logLines;
};

Figures Measure(int extraLines)
{
    modemsim::Modem modem;
    modem.AddFault(modemsim::Trigger::Command("&V0"), modemsim::Fault::Tail(ExtraLines(extraLines)));
    modem.Start();
    setenv("COM1", modem.SlavePath().c_str(), 1);
    const auto form = std::make_unique<TNotebookDlg1>(nullptr);
    form->Show();
    const Seconds read = Timed(Read, *form);
    const Seconds send = Timed(Send, *form);
    return {read, send, form->ListBox1->Items().Count()};
}

void RunBench()
{
    Figures previous{};
    for (const int lines : LineCounts) {
        const Figures figures = Measure(lines);
        std::printf("%6d lines more: read %.3f s, send %.3f s after it, %d lines in the log", lines,
                    figures.read.count(), figures.send.count(), figures.logLines);
        if (previous.logLines > 0) {
            std::printf("; against half the lines: read %.2f times, send %.2f times (twice the lines: 2 if it "
                        "grows with them, 4 with their square)",
                        figures.read / previous.read, figures.send / previous.send);
        }
        std::printf("\n");
        previous = figures;
    }
}

} // namespace

int main(int argc, char** argv)
{
    StartWithoutMainForm(argc, argv);
    RunBench();
    HaltProgram(0);
}
