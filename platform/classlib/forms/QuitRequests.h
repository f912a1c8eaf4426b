#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// The system's requests that the program quit: the window system's quit event, and SIGTERM
// as at system shut-down. Each is handed to onQuit on the main thread, where the message
// loop ends the program as "~Cancel" does, instead of the process being cut off mid-write.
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
};
