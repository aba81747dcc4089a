#pragma once

// The button's Qt widget: a push button that runs its click handler on a mouse click, or on
// Space or Enter while it has the focus; never a default button. The handler runs through the
// application, which shows an exception that leaves it.

#include "controls.h"

#include <QPushButton>

#include <functional>

class TCommandButton : public QPushButton
{
    Q_OBJECT

public:
    TCommandButton(TForm& Owner, const TRect& DesignBounds, const std::string& Caption);

    void SetOnClick(std::function<void()> Handler) { FOnClick = std::move(Handler); }

protected:
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void Click();

    std::function<void()> FOnClick;
};
