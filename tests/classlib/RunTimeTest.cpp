#include "platform/rtl/CommandLine.h"
#include "platform/rtl/ExitChain.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

TExitProc savedByFirst = nullptr;
TExitProc savedBySecond = nullptr;

void FirstExit()
{
    ExitProc = savedByFirst;
    std::fputs("first;", stderr);
}

void SecondExit()
{
    ExitProc = savedBySecond;
    std::fputs("second;", stderr);
}

[[noreturn]] void InstallBothAndHalt()
{
    savedByFirst = ExitProc;
    ExitProc = FirstExit;
    savedBySecond = ExitProc;
    ExitProc = SecondExit;
    HaltProgram(0);
}

TEST(ExitChain, RunsTheLastInstalledFirstAndEndsWithExitCodeZero)
{
    EXPECT_EXIT(InstallBothAndHalt(), testing::ExitedWithCode(0), "^second;first;$");
}

TEST(CommandLine, CountsTheArgumentsAfterTheProgramAndNamesTheProgramFileInFull)
{
    char program[] = "test_general";
    char first[] = "/l";
    char second[] = "more";
    char* argv[] = {program, first, second};
    SetCommandLine(3, argv);
    EXPECT_EQ(CommandLineParamCount(), 2);
    EXPECT_EQ(CommandLineParam(1), "/l");
    EXPECT_EQ(CommandLineParam(2), "more");
    EXPECT_EQ(CommandLineParam(3), "");
    const std::string path = CommandLineParam(0).str();
    EXPECT_EQ(path.front(), '/');
    EXPECT_TRUE(path.ends_with("/test_general")) << path;
}

} // namespace
