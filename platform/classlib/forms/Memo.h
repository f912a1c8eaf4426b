#pragma once

#include "platform/classlib/StringList.h"
#include "platform/classlib/forms/Control.h"

#include <memory>

class QPlainTextEdit;

// A multi-line text; Lines() are its lines, one per paragraph.
class TMemo : public TControl {
    Q_OBJECT

public:
    explicit TMemo(TComponent* AOwner);
    ~TMemo() override;

    TStrings& Lines();

    QPlainTextEdit* TextEdit() const;
    bool ReadProperty(const TFormProperty& property) override;

private:
    std::unique_ptr<TStrings> lines_;
};
