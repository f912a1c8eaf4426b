#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

// A program started for a test, with extra environment variables and the quit signals at
// their defaults; killed when the test lets go of it while it still runs.
class ChildProcess {
public:
    // Open descriptors are inherited; entries of extraEnvironment win over the test's own.
    ChildProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& extraEnvironment);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The exit code once the program has ended within the limit; nothing if it still runs
    // or was ended by a signal.
    std::optional<int> WaitForExit(std::chrono::milliseconds limit);
    // The signal that ended the program within the limit; nothing if it still runs or exited.
    std::optional<int> WaitForSignalEnd(std::chrono::milliseconds limit);
    bool Running();
    // Sends the program a signal, as the system does (SIGTERM at shut-down).
    void Signal(int number);
    // Kills the program if it still runs and reaps it: its PID then names no live process.
    void End();
    pid_t Pid() const { return pid_; }

private:
    bool WaitForEnd(std::chrono::milliseconds limit);

    pid_t pid_ = -1;
    bool reaped_ = false;
    int status_ = 0;
};

// Runs a command to its end and gives what it wrote on standard output.
std::string RunAndRead(const std::string& command);

// The text as one word of a shell command, every character taken literally.
std::string ShellQuoted(const std::string& text);
