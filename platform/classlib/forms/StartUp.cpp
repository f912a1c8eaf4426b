#include "platform/classlib/forms/StartUp.h"

#include "platform/rtl/CommandLine.h"
#include "platform/rtl/ExitChain.h"

#include <QApplication>
#include <cerrno>
#include <iostream>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The display that Qt's X platform opens: the one its last -display argument (with one
// dash or two) names, otherwise the one in DISPLAY; nothing when DISPLAY is empty.
std::optional<std::string> XDisplayName(int argc, char** argv)
{
    for (int i = argc - 2; i >= 1; --i) {
        const std::string_view argument = argv[i];
        if (argument == "-display" || argument == "--display") {
            return argv[i + 1];
        }
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        return std::nullopt;
    }
    return qEnvironmentVariable("DISPLAY").toStdString();
}

std::string XDisplayProblem(int argc, char** argv)
{
    if (const std::optional<std::string> name = XDisplayName(argc, argv)) {
        return " \"" + *name + "\": no X server could be reached there, or it refused the connection";
    }
    return qEnvironmentVariableIsSet("DISPLAY") ? ": DISPLAY is empty" : ": DISPLAY is not set";
}

// One message of Qt's as it came, to be passed on later.
struct HeldMessage {
    QtMsgType Type;
    QByteArray File;
    int Line;
    QByteArray Function;
    QByteArray Category;
    QString Text;
};

// Qt reports a window system that it cannot start with qFatal while the application object
// is built, and qFatal aborts the program with a core dump and the advice to reinstall it.
// So Qt's messages are held back while it is built: when the start fails, the program says
// what stands in the way in one line of its own and ends through its exit chain with exit
// code 1; when it succeeds, every message held is passed on as it came. Qt's threads may
// report too, hence the lock.
std::mutex heldLock;
bool holding = false;
std::vector<HeldMessage> held;
// Worked out before the application object takes Qt's own arguments (-display) out of argv.
std::string xDisplayProblem;

// The logging category of Qt's X platform.
constexpr char XPlatformCategory[] = "qt.qpa.xcb";

std::string FirstLine(const QString& text)
{
    return text.section(u'\n', 0, 0).toStdString();
}

// For X the display and why it failed, which the user can put right; for another window
// system the first thing its platform said, which is the fatal report itself when the
// platform gave up at once (Qt's own report that no platform could start comes only after
// its plugin loader has said why).
std::string WhatStandsInTheWay(const QString& fatal)
{
    const HeldMessage* firstOfPlatform = nullptr;
    for (const HeldMessage& message : held) {
        if (message.Category == XPlatformCategory) {
            return xDisplayProblem;
        }
        if (firstOfPlatform == nullptr && message.Category.startsWith("qt.qpa.")) {
            firstOfPlatform = &message;
        }
    }
    return ": " + FirstLine(firstOfPlatform != nullptr ? firstOfPlatform->Text : fatal);
}

void PassOn(const HeldMessage& message)
{
    auto orNull = [](const QByteArray& text) { return text.isNull() ? nullptr : text.constData(); };
    const QMessageLogContext context(orNull(message.File), message.Line, orNull(message.Function),
                                     orNull(message.Category));
    qt_message_output(message.Type, context, message.Text);
}

void HoldDuringStart(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    std::unique_lock lock(heldLock);
    if (!holding) {
        // A thread that reported just as the start ended. Qt, inside a handler already, writes
        // it out plainly.
        lock.unlock();
        qt_message_output(type, context, text);
        return;
    }
    if (type == QtFatalMsg) {
        std::cerr << program_invocation_short_name << ": cannot open display" << WhatStandsInTheWay(text) << '\n';
        HaltProgram(1);
    }
    held.push_back({type, context.file, context.line, context.function, context.category, text});
}

QApplication* BuildQtApplication(int& argc, char** argv)
{
    xDisplayProblem = XDisplayProblem(argc, argv);
    holding = true;
    const QtMessageHandler before = qInstallMessageHandler(&HoldDuringStart);
    // Lives until the process ends: the program ends through HaltProgram, never by
    // returning from main.
    auto* application = new QApplication(argc, argv);
    qInstallMessageHandler(before);
    const std::lock_guard lock(heldLock);
    holding = false;
    for (const HeldMessage& message : held) {
        PassOn(message);
    }
    held.clear();
    return application;
}

} // namespace

void StartWindowedProgram(int& argc, char** argv)
{
    SetCommandLine(argc, argv);
    QApplication* application = BuildQtApplication(argc, argv);
    // The message loop ends when the main form is closed, not when a window goes.
    application->setQuitOnLastWindowClosed(false);
}
