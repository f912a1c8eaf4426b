#include "platform/classlib/forms/ComboBox.h"

#include "platform/classlib/forms/FormDescription.h"
#include "platform/classlib/forms/Text.h"

#include <QComboBox>

namespace {

class ComboBoxItems : public TStrings {
public:
    explicit ComboBoxItems(QComboBox& box) : box_(box) {}

    std::int32_t Count() const override { return box_.count(); }

    ShortString Get(std::int32_t index) const override
    {
        CheckIndex(index);
        return ToShortString(box_.itemText(index));
    }

    std::int32_t Add(const ShortString& line) override
    {
        // Qt selects the first item added to an empty box; the class library adds without
        // selecting.
        const int selected = box_.currentIndex();
        box_.addItem(ToQString(line));
        box_.setCurrentIndex(selected);
        return Count() - 1;
    }

    void Clear() override { box_.clear(); }

private:
    QComboBox& box_;
};

} // namespace

TComboBox::TComboBox(TComponent* AOwner)
    : TControl(AOwner, new QComboBox), items_(std::make_unique<ComboBoxItems>(*ComboBoxWidget()))
{
    ComboBoxWidget()->resize(145, 24);
}

TComboBox::~TComboBox() = default;

QComboBox* TComboBox::ComboBoxWidget() const
{
    return static_cast<QComboBox*>(Widget());
}

std::int32_t TComboBox::ItemIndex() const
{
    return ComboBoxWidget()->currentIndex();
}

void TComboBox::SetItemIndex(std::int32_t index)
{
    const bool inside = index >= 0 && index < ComboBoxWidget()->count();
    ComboBoxWidget()->setCurrentIndex(inside ? index : -1);
}

ShortString TComboBox::Text() const
{
    return ToShortString(ComboBoxWidget()->currentText());
}

TStrings& TComboBox::Items()
{
    return *items_;
}

bool TComboBox::ReadProperty(const TFormProperty& property)
{
    if (property.Name == "Style") {
        // The only kind the program uses: the user picks, never types.
        if (property.AsIdentifier() != "csDropDownList") {
            property.Fail("only csDropDownList is supported");
        }
    } else if (property.Name == "Items") {
        items_->Clear();
        for (const std::string& item : property.AsList()) {
            items_->Add(ShortString(item));
        }
    } else {
        return TControl::ReadProperty(property);
    }
    return true;
}
