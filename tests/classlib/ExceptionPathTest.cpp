#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#ifndef EXCEPTION_PATH_CHILD
#error "the path of the child program is given by the build"
#endif

namespace {

struct ChildRun {
    int exitCode = -1;
    std::string output;
};

ChildRun RunChild(const QStringList& arguments)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(EXCEPTION_PATH_CHILD, arguments);
    EXPECT_TRUE(child.waitForFinished(30000)) << "the child hangs";
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    return {child.exitCode(), child.readAllStandardOutput().toStdString()};
}

std::size_t Count(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (auto pos = text.find(part); pos != std::string::npos; pos = text.find(part, pos + 1)) {
        ++count;
    }
    return count;
}

TEST(ExceptionPath, NoKeepsTheLoopRunningAndYesEndsTheProgramAfterTheReport)
{
    const ChildRun run = RunChild({"NNY"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(Count(run.output, "box [Critical Error] Boom "), 3u) << run.output;
    EXPECT_NE(run.output.find("tick 3\n"), std::string::npos) << "the loop went on after No\n" << run.output;
    EXPECT_NE(run.output.find("Boom 1 at "), std::string::npos);
    EXPECT_NE(run.output.find(" !|Terminate program ?"), std::string::npos) << "CR LF is one break\n" << run.output;
    EXPECT_NE(run.output.find("box [Exception occured] Exception occured: Boom 3 at "), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("|Program is terminated. -> &Ok"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("tick 4"), std::string::npos) << "nothing runs after Yes\n" << run.output;
    EXPECT_EQ(run.output.find("loop ended"), std::string::npos) << "the report skips the rest\n" << run.output;
    EXPECT_NE(run.output.find("halting"), std::string::npos);
}

TEST(ExceptionPath, YesLeavesANestedModalLoopToo)
{
    const ChildRun run = RunChild({"Y", "modal"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(Count(run.output, "box [Critical Error]"), 1u) << run.output;
    EXPECT_EQ(run.output.find("after ShowModal"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("box [Exception occured]"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("halting"), std::string::npos);
}

TEST(ExceptionPath, AMainFormThatCannotBeBuiltIsReportedAndNoEndsTheProgramNormally)
{
    const ChildRun run = RunChild({"N", "unbuildable"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.output.find("box [Critical Error] broken form line 2: class TStringGrid is not registered at "),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("form variable nil\nloop ended\nhalting"), std::string::npos) << run.output;
    EXPECT_EQ(Count(run.output, "box [Critical Error]"), 1u) << "the auto-create entry builds it again\n" << run.output;
}

} // namespace
