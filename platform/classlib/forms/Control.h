#pragma once

#include "platform/classlib/forms/Component.h"

#include <QColor>
#include <QPointer>
#include <QWidget>
#include <optional>

class TForm;

// A component that the user sees: it holds its Qt widget and frees it with itself.
// Positions follow the form descriptions: x from the parent's left edge, y from the
// parent's lower edge to the control's lower edge.
class TControl : public TComponent {
    Q_OBJECT

public:
    TControl(TComponent* AOwner, QWidget* widget);
    ~TControl() override;

    QWidget* Widget() const { return widget_; }
    TControl* Parent() const { return parent_; }
    // The form that the control lies on, itself for a form; nullptr before it is placed.
    TForm* ParentForm();

    // Puts child into this control's client area.
    virtual void InsertControl(TControl* child);

    const ShortString& Caption() const { return caption_; }
    void SetCaption(const ShortString& caption);

    // The control's own setting, whatever its parent's: a visible control on a hidden
    // parent is Visible.
    bool Visible() const;
    void SetVisible(bool visible);
    bool Enabled() const;
    void SetEnabled(bool enabled);

    const ShortString& Hint() const { return hint_; }
    void SetHint(const ShortString& hint);

    int TabOrder() const { return tabOrder_; }

    // Lower-left origin, in the parent's client area.
    void SetBounds(int left, int bottom, int width, int height);

    void SetColor(const QColor& color);
    void SetFontColor(const QColor& color);

    bool ReadProperty(const TFormProperty& property) override;
    void Loaded() override;

    // The height that children's lower-left positions count from.
    int ClientHeight() const;

protected:
    virtual QWidget* ClientWidget() const { return widget_; }
    virtual void CaptionChanged() {}

private:
    QPointer<QWidget> widget_;
    TControl* parent_ = nullptr;
    ShortString caption_;
    ShortString hint_;
    int tabOrder_ = -1;
    std::optional<int> left_, bottom_, width_, height_;
};
