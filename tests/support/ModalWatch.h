#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

// Every 5 ms while it lives, hands the active modal window, if one is up, to the callback.
// The code under test waits inside that window's own loop, so a test plays the user from here.
class ModalWatch {
public:
    explicit ModalWatch(std::function<void(QWidget& modal)> look) : look_(std::move(look))
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                look_(*modal);
            }
        });
        timer_.start();
    }

    void Stop() { timer_.stop(); }

private:
    std::function<void(QWidget&)> look_;
    QTimer timer_;
};
