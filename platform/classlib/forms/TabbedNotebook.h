#pragma once

#include "platform/classlib/forms/Control.h"

#include <cstdint>

class QTabWidget;

// One page of a TTabbedNotebook; its children count their positions from the stored
// client height of the page.
class TPage : public TControl {
    Q_OBJECT

public:
    explicit TPage(TComponent* AOwner);

    int ClientHeight() const override;
    bool ReadProperty(const TFormProperty& property) override;

protected:
    void CaptionChanged() override;

private:
    void ShowOnTab();
    int clientHeight_ = 0;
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
