#include "platform/classlib/forms/Memo.h"

#include "platform/classlib/forms/FormDescription.h"
#include "platform/classlib/forms/Text.h"

#include <QPlainTextEdit>
#include <vector>

namespace {

// The lines are kept here and the text is rebuilt from them, since a document cannot tell
// no lines from one empty line. What the user types is read back into the lines.
class MemoLines : public TStrings {
public:
    explicit MemoLines(QPlainTextEdit& edit) : edit_(edit)
    {
        QObject::connect(&edit_, &QPlainTextEdit::textChanged, &edit_, [this] { ReadTyped(); });
    }

    std::int32_t Count() const override { return static_cast<std::int32_t>(lines_.size()); }

    ShortString Get(std::int32_t index) const override
    {
        CheckIndex(index);
        return lines_[static_cast<std::size_t>(index)];
    }

    std::int32_t Add(const ShortString& line) override
    {
        lines_.push_back(line);
        Show();
        return Count() - 1;
    }

    void Clear() override
    {
        lines_.clear();
        Show();
    }

private:
    void Show()
    {
        QStringList shown;
        for (const ShortString& line : lines_) {
            shown.append(ToQString(line));
        }
        showing_ = true;
        edit_.setPlainText(shown.join(u'\n'));
        showing_ = false;
    }

    void ReadTyped()
    {
        if (showing_) {
            return;
        }
        lines_.clear();
        const QString text = edit_.toPlainText();
        if (!text.isEmpty()) {
            for (const QString& line : text.split(u'\n')) {
                lines_.push_back(ToShortString(line));
            }
        }
    }

    QPlainTextEdit& edit_;
    std::vector<ShortString> lines_;
    bool showing_ = false;
};

} // namespace

TMemo::TMemo(TComponent* AOwner)
    : TControl(AOwner, new QPlainTextEdit), lines_(std::make_unique<MemoLines>(*TextEdit()))
{
    TextEdit()->setLineWrapMode(QPlainTextEdit::NoWrap);
    TextEdit()->resize(185, 89);
}

TMemo::~TMemo() = default;

QPlainTextEdit* TMemo::TextEdit() const
{
    return static_cast<QPlainTextEdit*>(Widget());
}

TStrings& TMemo::Lines()
{
    return *lines_;
}

bool TMemo::ReadProperty(const TFormProperty& property)
{
    const std::string& name = property.Name;
    if (name == "ReadOnly") {
        TextEdit()->setReadOnly(property.AsBoolean());
    } else if (name == "WordWrap") {
        TextEdit()->setLineWrapMode(property.AsBoolean() ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    } else if (name == "BorderStyle") {
        if (property.AsIdentifier() != "bsNone" && property.AsIdentifier() != "bsSingle") {
            property.Fail("bsNone or bsSingle was expected");
        }
        TextEdit()->setFrameShape(property.AsIdentifier() == "bsNone" ? QFrame::NoFrame : QFrame::StyledPanel);
    } else if (name == "ScrollBars") {
        const std::string& bars = property.AsIdentifier();
        if (bars != "ssVertical" && bars != "ssNone") {
            property.Fail("ssVertical or ssNone was expected");
        }
        TextEdit()->setVerticalScrollBarPolicy(bars == "ssVertical" ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    } else {
        return TControl::ReadProperty(property);
    }
    return true;
}
