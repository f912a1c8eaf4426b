// Figures of the whole read and send against the simulated modem paced at 14400 bit/s: each
// sequence's wall time against the least the wire and the fixed pauses allow, the processor
// time the program takes while a sequence runs, while it waits 30 seconds for a modem that
// has fallen silent, and while the notebook sits idle, and its peak memory. It reports; it
// does not judge.

#include "bench/ButtonPresser.h"
#include "dialogs/Unit2.h"
#include "dialogs/Unit3.h"
#include "dialogs/Units.h"
#include "platform/rtl/ExitChain.h"
#include "tools/modemsim/Modem.h"

#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr unsigned BitsPerSecond = 14400;
// 8N1: a start bit, eight data bits and a stop bit per byte.
constexpr double BitsPerByte = 10;
// What the dialogs wait after a command whose answer they do not read at once.
constexpr Seconds FixedPause{0.250};
// How long a final line that came without its echo must stand alone before it ends a reply.
constexpr Seconds FinalLineSettle{0.250};
constexpr Seconds IdleSpan{10};

constexpr double WallGoal = 1.10;
constexpr double SequenceCpuGoal = 0.1;
constexpr double SilentCpuGoal = 0.02;
constexpr double IdleCpuGoal = 0.002;

double ProcessCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The simulated modem shares the process; its own thread's time is not the program's.
double ProgramCpuSeconds(const modemsim::Modem& modem)
{
    return ProcessCpuSeconds() - std::chrono::duration<double>(modem.CpuTime()).count();
}

// Commands after which a dialog pauses: the search's "&F0" and "E1V1", the read's "E1V1",
// and the profile command and "&W" n of a send, whose replies are taken raw.
bool FollowedByAPause(const std::string& commandLine)
{
    const bool profileCommand = commandLine.starts_with("ATE") && commandLine.find("&S") != std::string::npos;
    return commandLine == "AT&F0\r" || commandLine == "ATE1V1\r" || commandLine.starts_with("AT&W") || profileCommand;
}

Seconds WireTime(std::size_t bytes)
{
    return Seconds{static_cast<double>(bytes) * BitsPerByte / BitsPerSecond};
}

// One command line as the modem received it, CR included, and the bytes it sent from the
// line's CR until the next line's CR, the answer to it.
struct Exchange {
    std::string command;
    std::size_t answerBytes = 0;
};

// The next command may start on the wire before the end of the answer to the one before it,
// so the events are cut at the CRs of the command lines, not where the direction changes.
std::vector<Exchange> Exchanges(const std::vector<modemsim::Event>& events)
{
    std::vector<Exchange> exchanges;
    std::string partial;
    for (const modemsim::Event& event : events) {
        if (event.direction == modemsim::Direction::Sent) {
            if (!exchanges.empty()) {
                exchanges.back().answerBytes += event.bytes.size();
            }
            continue;
        }
        for (const char byte : event.bytes) {
            partial += byte;
            if (byte == '\r') {
                exchanges.push_back({partial});
                partial.clear();
            }
        }
    }
    return exchanges;
}

// The least a sequence can take: each command with its answer crosses the wire in turn, and
// where a pause follows a command, what crosses meanwhile costs nothing beyond the pause.
Seconds Limit(const std::vector<modemsim::Event>& events)
{
    Seconds limit{0};
    for (const Exchange& exchange : Exchanges(events)) {
        const Seconds wire = WireTime(exchange.command.size() + exchange.answerBytes);
        limit += FollowedByAPause(exchange.command) ? std::max(wire, Seconds(FixedPause)) : wire;
    }
    return limit;
}

void ReportCpu(const char* what, double share, double goal)
{
    std::printf("  %s: %.4f of one core (goal below %.3f)\n", what, share, goal);
}

// settles: how many replies end only once the line has stayed quiet behind their final line,
// each of which adds that wait to the limit.
void Measure(const char* name, modemsim::Modem& modem, const std::function<void()>& sequence, int settles = 0)
{
    modem.ClearTranscript();
    const double cpuBefore = ProgramCpuSeconds(modem);
    const auto start = Clock::now();
    sequence();
    const Seconds wall = Clock::now() - start;
    const double cpu = ProgramCpuSeconds(modem) - cpuBefore;
    const Seconds limit = Limit(modem.Events()) + settles * FinalLineSettle;
    std::printf("%s\n  wall %.3f s against a limit of %.3f s: %.2f times the limit (goal within %.2f)\n", name,
                wall.count(), limit.count(), wall.count() / limit.count(), WallGoal);
    ReportCpu("processor while it runs", cpu / wall.count(), SequenceCpuGoal);
}

// The program's share of one core while its message loop ran with nothing to do.
double CpuShareWhileLoopIdles(const modemsim::Modem& modem, Seconds span)
{
    const double cpuBefore = ProgramCpuSeconds(modem);
    const auto wallBefore = Clock::now();
    QEventLoop loop;
    QTimer::singleShot(std::chrono::duration_cast<std::chrono::milliseconds>(span), &loop, &QEventLoop::quit);
    loop.exec();
    const Seconds wall = Clock::now() - wallBefore;
    return (ProgramCpuSeconds(modem) - cpuBefore) / wall.count();
}

// A send whose first command the modem never answers: the whole reply time-out passes.
void MeasureSilentModem(modemsim::Modem& modem)
{
    modem.AddFault(modemsim::Trigger::Line(modem.LinesReceived() + 1), modemsim::Fault::NoAnswer());
    const double cpuBefore = ProgramCpuSeconds(modem);
    const auto start = Clock::now();
    {
        ButtonPresser yes("&Yes");
        ButtonPresser ok("&Ok");
        NotebookDlg1->Button1->Click();
    }
    const Seconds wall = Clock::now() - start;
    modem.ClearFaults();
    std::printf("a send to a modem fallen silent, %.1f s until its failure\n", wall.count());
    ReportCpu("processor while it waits", (ProgramCpuSeconds(modem) - cpuBefore) / wall.count(), SilentCpuGoal);
}

void RunBench()
{
    modemsim::Modem modem;
    modem.SetPacing(BitsPerSecond);
    modem.Start();
    setenv("COM1", modem.SlavePath().c_str(), 1);

    Application->CreateForm(NotebookDlg1);
    NotebookDlg1->Show();
    Measure("read, the search included", modem, [] {
        ButtonPresser connect("&Connect");
        CallEventHandler(NotebookDlg1->Timer1->OnTimer(), NotebookDlg1->Timer1);
    });
    Measure("send", modem, [] {
        ButtonPresser yes("&Yes");
        NotebookDlg1->Button1->Click();
    });
    // Its first reply ends once the line has stayed quiet behind the final line; the modem is
    // then taken to echo no more, and the rest go as fast as echoed ones.
    modem.AddFault(modemsim::Trigger::EveryLine(), modemsim::Fault::NoEcho());
    Measure(
        "send to a modem that never echoes", modem,
        [] {
            ButtonPresser yes("&Yes");
            NotebookDlg1->Button1->Click();
        },
        1);
    modem.ClearFaults();
    const std::int32_t logLines = NotebookDlg1->ListBox1->Items().Count();
    std::printf("idle notebook, port open\n");
    ReportCpu("processor", CpuShareWhileLoopIdles(modem, IdleSpan), IdleCpuGoal);
    MeasureSilentModem(modem);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak resident memory: %ld KiB (the simulated modem included); %d lines in the log after the "
                "read and the send\n",
                usage.ru_maxrss, logLines);
}

} // namespace

int main(int argc, char** argv)
{
    StartWithoutMainForm(argc, argv);
    RunBench();
    HaltProgram(0);
}
