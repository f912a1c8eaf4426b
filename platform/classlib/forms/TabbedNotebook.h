#pragma once

#include "platform/classlib/forms/Control.h"

#include <cstdint>

class QTabWidget;

// One page of a TTabbedNotebook. Its children lie in a client area of the size the form
// stores (ClientWidth, ClientHeight), in the middle of the page that Qt gives it.
class TPage : public TControl {
    Q_OBJECT

public:
    explicit TPage(TComponent* AOwner);

    bool ReadProperty(const TFormProperty& property) override;

protected:
    QWidget* ClientWidget() const override;
    void CaptionChanged() override;

private:
    void ShowOnTab();
};

class TTabbedNotebook : public TControl {
    Q_OBJECT

public:
    explicit TTabbedNotebook(TComponent* AOwner);

    std::int32_t PageIndex() const;
    void SetPageIndex(std::int32_t index);
    std::int32_t PageCount() const;

    QTabWidget* TabWidget() const;
    // Takes TPage children only, each as the next page.
    void InsertControl(TControl* child) override;
    bool ReadProperty(const TFormProperty& property) override;
};
