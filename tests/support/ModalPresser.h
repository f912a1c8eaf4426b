#pragma once

#include "platform/classlib/forms/MessageBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>

// Presses a button of the next modal window that appears, found by its text ("&Yes"), from
// a timer, since the code under test waits inside the window's loop. Records the window's
// title and text for the test to look at. beforePress runs while the window is still up, to
// note what the program shows behind it.
class ModalPresser {
public:
    explicit ModalPresser(QString buttonText, std::function<void()> beforePress = {})
        : buttonText_(std::move(buttonText)), beforePress_(std::move(beforePress))
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { TryPress(); });
        timer_.start();
    }

    bool Pressed() const { return pressed_; }
    const QString& Title() const { return title_; }
    const QString& Text() const { return text_; }
    // The text as the program handed it to the box, before its CRs became line breaks.
    const QByteArray& SourceText() const { return sourceText_; }

private:
    void TryPress()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            return;
        }
        for (QAbstractButton* button : modal->findChildren<QAbstractButton*>()) {
            if (button->text() == buttonText_ && button->isVisible()) {
                title_ = modal->windowTitle();
                if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                    text_ = box->text();
                    sourceText_ = box->property(MessageSourceText).toByteArray();
                }
                timer_.stop();
                if (beforePress_) {
                    beforePress_();
                }
                pressed_ = true;
                button->click();
                return;
            }
        }
    }

    QString buttonText_;
    std::function<void()> beforePress_;
    QTimer timer_;
    bool pressed_ = false;
    QString title_;
    QString text_;
    QByteArray sourceText_;
};
