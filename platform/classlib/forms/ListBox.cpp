#include "platform/classlib/forms/ListBox.h"

#include "platform/classlib/forms/FormDescription.h"
#include "platform/classlib/forms/Text.h"

#include <QListWidget>
#include <QStyledItemDelegate>

namespace {

class ListBoxItems : public TStrings {
public:
    explicit ListBoxItems(QListWidget& list) : list_(list) {}

    std::int32_t Count() const override { return list_.count(); }

    ShortString Get(std::int32_t index) const override
    {
        CheckIndex(index);
        return ToShortString(list_.item(index)->text());
    }

    std::int32_t Add(const ShortString& line) override
    {
        list_.addItem(ToQString(line));
        return Count() - 1;
    }

    void Clear() override { list_.clear(); }

private:
    QListWidget& list_;
};

class FixedHeightItems : public QStyledItemDelegate {
public:
    FixedHeightItems(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
    }

private:
    int height_;
};

} // namespace

TListBox::TListBox(TComponent* AOwner)
    : TControl(AOwner, new QListWidget), items_(std::make_unique<ListBoxItems>(*ListWidget()))
{
    ListWidget()->setSortingEnabled(false);
    ListWidget()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListWidget()->resize(121, 97);
}

TListBox::~TListBox() = default;

QListWidget* TListBox::ListWidget() const
{
    return static_cast<QListWidget*>(Widget());
}

TStrings& TListBox::Items()
{
    return *items_;
}

bool TListBox::ReadProperty(const TFormProperty& property)
{
    if (property.Name == "ItemHeight") {
        ListWidget()->setItemDelegate(new FixedHeightItems(property.AsInteger(), ListWidget()));
    } else if (property.Name == "HorzScrollBar") {
        ListWidget()->setHorizontalScrollBarPolicy(property.AsBoolean() ? Qt::ScrollBarAsNeeded
                                                                        : Qt::ScrollBarAlwaysOff);
    } else {
        return TControl::ReadProperty(property);
    }
    return true;
}
