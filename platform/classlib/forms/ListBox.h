#pragma once

#include "platform/classlib/StringList.h"
#include "platform/classlib/forms/Control.h"

#include <memory>

class QListWidget;

// A list of lines, kept in the order they were added, equal lines included.
class TListBox : public TControl {
    Q_OBJECT

public:
    explicit TListBox(TComponent* AOwner);
    ~TListBox() override;

    TStrings& Items();

    QListWidget* ListWidget() const;
    bool ReadProperty(const TFormProperty& property) override;

private:
    std::unique_ptr<TStrings> items_;
};
