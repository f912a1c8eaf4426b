/*
 * Starts a program with extra environment variables, watches it and makes sure that it is gone
 * when the object is. Every query goes through Running, which collects the exit status once and
 * remembers that it did; the waiting methods poll it and then interpret the stored status. Two
 * helpers run a shell command for its output and quote a text for the shell.
 */
#include "tests/support/ChildProcess.h"

#include "tests/support/WaitUntil.h"

#include <array>
#include <cstdio>
#include <signal.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

ChildProcess::ChildProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& extraEnvironment)
{
    // The extra entries come first because getenv takes the first match, so they win over
    // inherited ones of the same name.
    std::vector<std::string> environment(extraEnvironment);
    for (char** entry = environ; *entry != nullptr; ++entry) {
        environment.emplace_back(*entry);
    }
    // The pointers lead into the given strings, so the vector must be complete before this and
    // stay unchanged until the spawn. The null pointer marks the end of the list.
    auto pointers = [](std::vector<std::string>& texts) {
        std::vector<char*> list;
        for (std::string& text : texts) {
            list.push_back(text.data());
        }
        list.push_back(nullptr);
        return list;
    };
    std::vector<std::string> argumentCopy(arguments);
    std::vector<char*> argv = pointers(argumentCopy);
    std::vector<char*> envp = pointers(environment);
    // As from a terminal: whatever runs the tests may ignore these (nohup, a background job).
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const int number : {SIGHUP, SIGINT, SIGTERM}) {
        sigaddset(&defaults, number);
    }
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    // Searches PATH for the program and returns the error number itself instead of setting errno.
    // The arguments must hold at least the program's name.
    const int failed = posix_spawnp(&pid_, argv[0], nullptr, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    if (failed != 0) {
        throw std::runtime_error("cannot start " + arguments.front());
    }
}

ChildProcess::~ChildProcess()
{
    End();
}

void ChildProcess::End()
{
    if (Running()) {
        kill(pid_, SIGKILL);
        // Waits without a limit, which is short after SIGKILL, and leaves no zombie behind.
        waitpid(pid_, &status_, 0);
        reaped_ = true;
    }
}

bool ChildProcess::Running()
{
    // With WNOHANG, waitpid gives 0 while the child runs. Once it is reaped its pid may belong to
    // another process, so the flag keeps later calls from waiting for it or signalling it.
    if (!reaped_ && waitpid(pid_, &status_, WNOHANG) == pid_) {
        reaped_ = true;
    }
    return !reaped_;
}

void ChildProcess::Signal(int number)
{
    if (Running()) {
        kill(pid_, number);
    }
}

bool ChildProcess::WaitForEnd(std::chrono::milliseconds limit)
{
    return WaitUntil([this] { return !Running(); }, limit, std::chrono::milliseconds(10));
}

std::optional<int> ChildProcess::WaitForExit(std::chrono::milliseconds limit)
{
    // Empty both when the time ran out and when a signal ended the child; WaitForSignalEnd is the
    // counterpart for the latter.
    if (!WaitForEnd(limit) || !WIFEXITED(status_)) {
        return std::nullopt;
    }
    return WEXITSTATUS(status_);
}

std::optional<int> ChildProcess::WaitForSignalEnd(std::chrono::milliseconds limit)
{
    if (!WaitForEnd(limit) || !WIFSIGNALED(status_)) {
        return std::nullopt;
    }
    return WTERMSIG(status_);
}

std::string RunAndRead(const std::string& command)
{
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return output;
    }
    std::array<char, 256> buffer{};
    // A line longer than 255 characters comes in several pieces, which are joined again here.
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) {
        output += buffer.data();
    }
    pclose(pipe);
    return output;
}

std::string ShellQuoted(const std::string& text)
{
    std::string quoted = "'";
    for (const char c : text) {
        // A single quote cannot stand inside single quotes, so the text is closed, an escaped
        // quote added and the text opened again: it's becomes 'it'\''s'.
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}
