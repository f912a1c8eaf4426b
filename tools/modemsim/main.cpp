// modemsim: a simulated Tovik Zefra II on a pseudo-terminal. It prints the slave's path, runs
// until SIGINT or SIGTERM, then removes its link and writes its transcript.

#include "tools/modemsim/LinkFile.h"
#include "tools/modemsim/Modem.h"
#include "tools/modemsim/ProgramOptions.h"

#include <csignal>
#include <exception>
#include <fstream>
#include <iostream>
#include <pthread.h>
#include <stdexcept>

namespace {

int Fail(const std::string& reason)
{
    std::cerr << "modemsim: " << reason << '\n';
    return 1;
}

// The signals are taken by sigwait; blocked before the line's thread starts (it inherits
// the mask), they cannot end the process on that thread instead.
sigset_t BlockStopSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

bool WriteTranscript(const std::string& path, const modemsim::Modem& modem)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << modemsim::FormatTranscript(modem.Events());
    file.close();
    return !file.fail();
}

int Run(const modemsim::ProgramOptions& options)
{
    sigset_t stopSignals = BlockStopSignals();

    modemsim::State state = modemsim::DefaultState();
    if (options.identity) {
        state.productInfo[modemsim::IdentityLine] = *options.identity;
    }
    modemsim::Modem modem(state);
    modem.SetPacing(options.bitsPerSecond);
    modem.Start();
    // The link stands before the path is printed, so whoever reads the line may use it.
    if (options.link) {
        modemsim::PlaceLink(*options.link, modem.SlavePath());
    }
    std::cout << modem.SlavePath() << std::endl;

    int signal = 0;
    sigwait(&stopSignals, &signal);

    modem.Stop();
    if (options.link) {
        modemsim::RemoveLink(*options.link, modem.SlavePath());
    }
    if (options.transcript && !WriteTranscript(*options.transcript, modem)) {
        return Fail("cannot write the transcript to " + *options.transcript);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    modemsim::ProgramOptions options;
    try {
        options = modemsim::ParseProgramOptions(argc, argv);
    } catch (const std::invalid_argument& error) {
        std::cerr << "modemsim: " << error.what() << '\n' << modemsim::ProgramUsage;
        return 2;
    }
    try {
        return Run(options);
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
}
