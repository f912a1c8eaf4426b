#pragma once

#include <QObject>
#include <functional>
#include <vector>

class QSocketNotifier;

// The system's requests that the program quit: the window system's quit event, SIGTERM as at
// system shut-down, SIGINT (Ctrl-C in the terminal the program was started from) and SIGHUP
// (that terminal closed). Each is handed to onQuit on the main thread, where the running
// read or send goes on to its end and the program then ends as "~Cancel" ends it, instead of
// the process being cut off in the middle of a write to the modem or of modem.log.
class QuitRequests : public QObject {
    Q_OBJECT

public:
    explicit QuitRequests(std::function<void()> onQuit);
    ~QuitRequests() override;
    QuitRequests(const QuitRequests&) = delete;
    QuitRequests& operator=(const QuitRequests&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TakeSignal();

    std::function<void()> onQuit_;
    QSocketNotifier* signalNotifier_ = nullptr;
    std::vector<int> caught_;
};
