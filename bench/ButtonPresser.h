#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QString>
#include <QTimer>

// Presses the button of that text in each modal window that comes up while it lives, as the
// user of a bench run would.
class ButtonPresser {
public:
    explicit ButtonPresser(QString text) : text_(std::move(text))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                for (QAbstractButton* button : modal->findChildren<QAbstractButton*>()) {
                    if (button->text() == text_ && button->isVisible()) {
                        button->click();
                        return;
                    }
                }
            }
        });
        timer_.start(5);
    }

private:
    QString text_;
    QTimer timer_;
};
