/*
 * Runs the modemsim program as a child process and checks it from outside: its first line of
 * output, its link, its exit status and its transcript file. A test starts a Program, reads the
 * slave's path from the first line, talks to it through a SlaveClient and then ends the program
 * with a signal. Reading that line first also makes sure that the program is ready before the
 * client opens the port. Refused arguments need no client; there the exit status tells the
 * outcome.
 */
#include "tests/modemsim/SlaveClient.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const std::string Ok = "\r\nOK\r\n";

// The modemsim program, started with the given arguments, its standard output on a pipe.
class Program {
public:
    explicit Program(std::vector<std::string> arguments)
    {
        int out[2];
        if (pipe(out) != 0) {
            throw std::runtime_error("pipe");
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        // The program's name goes in before the pointers below are taken, because the insertion
        // moves the strings.
        arguments.insert(arguments.begin(), MODEMSIM_PROGRAM);
        std::vector<char*> argv;
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        int error = posix_spawn(&pid_, MODEMSIM_PROGRAM, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // With the parent's copy of the write end left open, a read in FirstLine would never see
        // the end of file when the program ends without a line.
        close(out[1]);
        output_ = out[0];
        if (error != 0) {
            throw std::runtime_error("posix_spawn");
        }
    }

    ~Program()
    {
        // After Wait the pid is 0, and kill with pid 0 would signal the test's own process group.
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(output_);
    }

    // The first line of its output, without the line end; empty when none came in time.
    std::string FirstLine()
    {
        std::string line;
        char c;
        pollfd ready{output_, POLLIN, 0};
        // Reads byte by byte so that nothing behind the line end is taken. The 3 seconds apply to
        // each byte, and end of file also ends the line.
        while (poll(&ready, 1, 3000) == 1 && read(output_, &c, 1) == 1 && c != '\n') {
            line += c;
        }
        return line;
    }

    // Sends the signal and gives the exit status.
    int StopWith(int signal)
    {
        kill(pid_, signal);
        return Wait();
    }

    // Blocks until the program has ended and gives -1 when a signal killed it, so a clean exit can
    // be told from an unhandled SIGTERM.
    int Wait()
    {
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = 0;
    int output_ = -1;
};

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the directory's name over the X characters, so this must be a writable
        // array.
        char pattern[] = "/tmp/modemsim-program-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
};

std::string FileText(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    // The stream buffer iterator keeps white space and line ends as they are; a file that cannot
    // be opened gives an empty text.
    return std::string(std::istreambuf_iterator<char>(file), {});
}

TEST_F(ProgramTest, ServesTheLineBehindItsLinkUntilTerminatedThenWritesTheTranscript)
{
    const fs::path link = dir / "com1";
    const fs::path transcript = dir / "transcript.txt";
    fs::create_symlink("/nonexistent", link); // an old link is replaced
    Program program({"--link", link, "--transcript", transcript, "--identity", "OTHER MODEM 1"});
    const std::string slave = program.FirstLine();
    ASSERT_TRUE(slave.starts_with("/dev/pts/")) << slave;
    EXPECT_EQ(fs::read_symlink(link), slave);

    {
        SlaveClient client(link);
        const std::string answer = "ATI3\rOTHER MODEM 1\r\n" + Ok;
        EXPECT_EQ(client.Exchange("ATI3", answer.size()), answer);
    }
    EXPECT_EQ(program.StopWith(SIGTERM), 0);
    // symlink_status looks at the link itself. Following it would report a link left behind as
    // missing too, once its target is gone.
    EXPECT_FALSE(fs::exists(fs::symlink_status(link)));
    // The transcript holds the CR and LF of the line as backslash escapes; only the real line feed
    // ends an event.
    EXPECT_EQ(FileText(transcript), "recv ATI3\\r\n"
                                    "sent ATI3\\rOTHER MODEM 1\\r\\n\\r\\nOK\\r\\n\n");
}

TEST_F(ProgramTest, EndsCleanlyOnInterruptWithoutLinkOrTranscript)
{
    Program program({"--baud", "14400"});
    const std::string slave = program.FirstLine();
    ASSERT_FALSE(slave.empty());
    {
        SlaveClient client(slave);
        const std::string answer = "AT\r" + Ok;
        EXPECT_EQ(client.Exchange("AT", answer.size()), answer);
    }
    EXPECT_EQ(program.StopWith(SIGINT), 0);
}

TEST_F(ProgramTest, RefusesToReplaceAFileThatIsNoLink)
{
    const fs::path file = dir / "com1";
    // The temporary stream is closed at the end of this statement, so the text is in the file
    // before the program starts.
    std::ofstream(file) << "keep me";
    Program program({"--link", file});
    // 1 stands for a link that cannot be made, unlike the 2 for wrong arguments in the next test.
    EXPECT_EQ(program.Wait(), 1);
    EXPECT_EQ(FileText(file), "keep me");
}

TEST_F(ProgramTest, RefusesUnknownOrIncompleteArguments)
{
    // An unknown option, an option without its value, and a rate that is no number.
    EXPECT_EQ(Program({"--speed", "1"}).Wait(), 2);
    EXPECT_EQ(Program({"--link"}).Wait(), 2);
    EXPECT_EQ(Program({"--baud", "fast"}).Wait(), 2);
}

} // namespace
