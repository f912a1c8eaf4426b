#pragma once

#include "platform/classlib/StringList.h"
#include "platform/classlib/forms/Control.h"

#include <cstdint>
#include <memory>

class QComboBox;

// A pick-only drop-down list. ItemIndex is -1 when nothing is selected; setting an index
// outside the items, -1 included, clears the selection and the shown text.
class TComboBox : public TControl {
    Q_OBJECT

public:
    explicit TComboBox(TComponent* AOwner);
    ~TComboBox() override;

    std::int32_t ItemIndex() const;
    void SetItemIndex(std::int32_t index);
    // The text shown, empty when nothing is selected.
    ShortString Text() const;
    TStrings& Items();

    QComboBox* ComboBoxWidget() const;
    bool ReadProperty(const TFormProperty& property) override;

private:
    std::unique_ptr<TStrings> items_;
};
