#include "platform/classlib/forms/QuitRequests.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSocketNotifier>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int QuitSignals[] = {SIGTERM, SIGINT, SIGHUP};

// A signal handler may do next to nothing: it writes a byte that the main thread's loop
// then reads. Both ends stay open for the life of the process.
int signalPipe[2] = {-1, -1};

void NoteSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(signalPipe[1], &byte, 1);
}

bool OpenSignalPipe()
{
    if (signalPipe[0] >= 0) {
        return true;
    }
    return pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) == 0;
}

} // namespace

QuitRequests::QuitRequests(std::function<void()> onQuit) : onQuit_(std::move(onQuit))
{
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->installEventFilter(this);
    }
    if (!OpenSignalPipe()) {
        // Without the pipe the signals keep their default: the process ends at once.
        return;
    }
    signalNotifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(signalNotifier_, &QSocketNotifier::activated, this, &QuitRequests::TakeSignal);
    struct sigaction action {};
    action.sa_handler = NoteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : QuitSignals) {
        struct sigaction before {};
        sigaction(number, nullptr, &before);
        // A signal the program was started to ignore (nohup, a background job) stays ignored.
        if (before.sa_handler != SIG_IGN) {
            sigaction(number, &action, nullptr);
            caught_.push_back(number);
        }
    }
}

QuitRequests::~QuitRequests()
{
    for (const int number : caught_) {
        std::signal(number, SIG_DFL);
    }
}

bool QuitRequests::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit) {
        onQuit_();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void QuitRequests::TakeSignal()
{
    char bytes[16];
    while (read(signalPipe[0], bytes, sizeof bytes) > 0) {
    }
    onQuit_();
}
