// Figures of the whole read and send against the simulated modem paced at 14400 bit/s: how
// far each sequence's wall time lies above what the wire and the fixed pauses force, the CPU
// the program takes while the notebook sits idle, and its peak memory.

#include "dialogs/Unit2.h"
#include "dialogs/Unit3.h"
#include "dialogs/Units.h"
#include "platform/classlib/forms/StartUp.h"
#include "platform/rtl/ExitChain.h"
#include "tools/modemsim/Modem.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <sys/resource.h>

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr unsigned BitsPerSecond = 14400;
// 8N1: a start bit, eight data bits and a stop bit per byte.
constexpr double BitsPerByte = 10;
// The read: the search's two pauses and the one after the read's "E1V1". The send: the two
// raw replies of each profile.
constexpr Seconds ReadPauses{3 * 0.250};
constexpr Seconds SendPauses{4 * 0.250};
constexpr Seconds IdleSpan{5};

double ProcessCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Presses the button of that text in each modal window that comes up while the bench runs.
class Presser {
public:
    explicit Presser(QString text) : text_(std::move(text))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                for (QAbstractButton* button : modal->findChildren<QAbstractButton*>()) {
                    if (button->text() == text_ && button->isVisible()) {
                        button->click();
                        return;
                    }
                }
            }
        });
        timer_.start(1);
    }

private:
    QString text_;
    QTimer timer_;
};

std::size_t BytesOnTheWire(const modemsim::Modem& modem)
{
    std::size_t bytes = 0;
    for (const modemsim::Event& event : modem.Events()) {
        bytes += event.bytes.size();
    }
    return bytes;
}

// Both directions take turns, command then reply, so their times add up.
void Measure(const char* name, modemsim::Modem& modem, Seconds pauses, const std::function<void()>& sequence)
{
    modem.ClearTranscript();
    const auto start = Clock::now();
    sequence();
    const Seconds wall = Clock::now() - start;
    const std::size_t bytes = BytesOnTheWire(modem);
    const Seconds wire{static_cast<double>(bytes) * BitsPerByte / BitsPerSecond};
    std::printf("%s: wall %.3f s; wire %.3f s for %zu bytes; fixed pauses %.3f s; wall / (wire + pauses) %.2f\n",
                name, wall.count(), wire.count(), bytes, pauses.count(), wall.count() / (wire + pauses).count());
}

// Share of one core the process used while its message loop ran with nothing to do.
double CpuShareWhileLoopIdles(Seconds span)
{
    const double cpuBefore = ProcessCpuSeconds();
    const auto wallBefore = Clock::now();
    QEventLoop loop;
    QTimer::singleShot(std::chrono::duration_cast<std::chrono::milliseconds>(span), &loop, &QEventLoop::quit);
    loop.exec();
    const Seconds wall = Clock::now() - wallBefore;
    return (ProcessCpuSeconds() - cpuBefore) / wall.count();
}

void RunBench()
{
    modemsim::Modem modem;
    modem.SetPacing(BitsPerSecond);
    modem.Start();
    setenv("COM1", modem.SlavePath().c_str(), 1);
    // The simulated modem shares the process; its own idle cost is taken before the
    // program's port is open and subtracted.
    const double modemAlone = CpuShareWhileLoopIdles(IdleSpan);

    Application->CreateForm(NotebookDlg1);
    NotebookDlg1->Show();
    Measure("read (search included)", modem, ReadPauses, [] {
        Presser connect("&Connect");
        CallEventHandler(NotebookDlg1->Timer1->OnTimer(), NotebookDlg1->Timer1);
    });
    Measure("send", modem, SendPauses, [] {
        Presser yes("&Yes");
        NotebookDlg1->Button1->Click();
    });
    const std::int32_t logLines = NotebookDlg1->ListBox1->Items().Count();
    const double idle = CpuShareWhileLoopIdles(IdleSpan);
    std::printf("idle notebook, port open: %.3f%% of one core (the whole process %.3f%%, the simulated modem "
                "alone %.3f%%)\n",
                (idle - modemAlone) * 100, idle * 100, modemAlone * 100);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak resident memory: %ld KiB (the simulated modem included); %d lines in the log\n",
                usage.ru_maxrss, logLines);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    StartWindowedProgram(argc, argv);
    RegisterFormResources();
    InitialiseUnits();
    new TApplication(nullptr);
    RunBench();
    HaltProgram(0);
}
