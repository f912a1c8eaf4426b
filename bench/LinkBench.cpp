// Figures of the modem link on a pseudo-terminal: the CPU the port threads cost while the
// modem is silent (and after it has hung up), and how fast the writer moves bytes.

#include "link/Unit4.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr std::uint16_t Com = 1;
// 14400 bit/s with 8N1 carries ten bits per byte.
constexpr double LineBytesPerSecond = 1440.0;

double ProcessCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Share of one core the process used while it sat for the given time.
double CpuShareWhileIdle(Seconds span)
{
    const double cpuBefore = ProcessCpuSeconds();
    const auto wallBefore = Clock::now();
    std::this_thread::sleep_for(span);
    const Seconds wall = Clock::now() - wallBefore;
    return (ProcessCpuSeconds() - cpuBefore) / wall.count();
}

int OpenModemSide()
{
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        throw std::runtime_error("no pseudo-terminal");
    }
    setenv(("COM" + std::to_string(Com)).c_str(), ptsname(master), 1);
    return master;
}

struct Batch {
    Seconds fromQueued;    // includes the writer waking from its idle sleep
    Seconds fromFirstByte; // the writer running flat out
};

// Queues a ring's worth of full command frames and times their arrival at the modem.
Batch SendBatch(TmodemConnection& connection, int master, std::size_t frames, std::size_t& bytes)
{
    const std::string command(252, 'x');
    const std::size_t expected = frames * (2 + command.size() + 1);
    const auto queued = Clock::now();
    for (std::size_t i = 0; i < frames; ++i) {
        connection.SendCommand(command);
    }
    std::size_t received = 0;
    Clock::time_point first{};
    char chunk[4096];
    while (received < expected) {
        pollfd watched{master, POLLIN, 0};
        if (poll(&watched, 1, 5000) <= 0) {
            throw std::runtime_error("the writer stopped sending");
        }
        const ssize_t got = read(master, chunk, sizeof chunk);
        if (got > 0) {
            if (received == 0) {
                first = Clock::now();
            }
            received += static_cast<std::size_t>(got);
        }
    }
    const auto last = Clock::now();
    bytes += received;
    return {last - queued, last - first};
}

} // namespace

int main()
{
    Unit5Init();
    Unit4Init();
    const int master = OpenModemSide();
    TmodemConnection connection;
    connection.PortNumber = Com;
    connection.OpenPort();

    const double idle = CpuShareWhileIdle(std::chrono::seconds(3));
    std::printf("idle CPU, port open, modem silent: %.3f%% of one core (goal below 0.2%%)\n", idle * 100);

    constexpr int Batches = 20;
    constexpr std::size_t FramesPerBatch = 16; // 4080 bytes, just within the writer's ring
    std::size_t bytes = 0;
    Seconds fromQueued{};
    Seconds fromFirstByte{};
    for (int i = 0; i < Batches; ++i) {
        const Batch batch = SendBatch(connection, master, FramesPerBatch, bytes);
        fromQueued += batch.fromQueued;
        fromFirstByte += batch.fromFirstByte;
    }
    const double sustained = static_cast<double>(bytes) / fromFirstByte.count();
    const double withWakeUp = static_cast<double>(bytes) / fromQueued.count();
    std::printf("writer: %zu bytes, %.0f bytes/s while sending, %.0f bytes/s counting its wake-up "
                "(target >= %.0f, ten times the line)\n",
                bytes, sustained, withWakeUp, 10 * LineBytesPerSecond);

    close(master);
    const double hungUp = CpuShareWhileIdle(std::chrono::seconds(2));
    std::printf("CPU after the modem hung up: %.3f%% of one core\n", hungUp * 100);

    connection.StopThreads();
    connection.ClosePort();
    return 0;
}
