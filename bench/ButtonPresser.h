#pragma once

#include "tests/support/ModalWatch.h"

#include <QAbstractButton>
#include <QString>

// Presses the button of that text in each modal window that comes up while it lives, as the
// user of a bench run would.
class ButtonPresser {
public:
    explicit ButtonPresser(QString text)
        : watch_([text = std::move(text)](QWidget& modal) {
            for (QAbstractButton* button : modal.findChildren<QAbstractButton*>()) {
                if (button->text() == text && button->isVisible()) {
                    button->click();
                    return;
                }
            }
        })
    {
    }

private:
    ModalWatch watch_;
};
