#pragma once

#include "platform/classlib/forms/MessageBoxes.h"
#include "tests/support/ModalWatch.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <functional>

// Presses a button of the next modal window that appears, found by its text ("&Yes"), and
// records the window's title and text for the test to look at. beforePress runs while the
// window is still up, to note what the program shows behind it.
class ModalPresser {
public:
    explicit ModalPresser(QString buttonText, std::function<void()> beforePress = {})
        : buttonText_(std::move(buttonText)), beforePress_(std::move(beforePress))
    {
    }

    bool Pressed() const { return pressed_; }
    const QString& Title() const { return title_; }
    const QString& Text() const { return text_; }
    // The text as the program handed it to the box, before its CRs became line breaks.
    const QByteArray& SourceText() const { return sourceText_; }

private:
    void TryPress(QWidget& modal)
    {
        for (QAbstractButton* button : modal.findChildren<QAbstractButton*>()) {
            if (button->text() == buttonText_ && button->isVisible()) {
                title_ = modal.windowTitle();
                if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
                    text_ = box->text();
                    sourceText_ = box->property(MessageSourceText).toByteArray();
                }
                watch_.Stop();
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
    bool pressed_ = false;
    QString title_;
    QString text_;
    QByteArray sourceText_;
    // Last, so that it looks only once everything it writes is there.
    ModalWatch watch_{[this](QWidget& modal) { TryPress(modal); }};
};
