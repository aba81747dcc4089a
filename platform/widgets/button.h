#pragma once

// A push button that runs its click handler on a mouse click, or on Space or Enter while it
// has the focus. It is never a default button. An exception that leaves the handler goes to
// the application's exception display.

#include "form.h"

#include <QPushButton>
#include <functional>

class TButton : public QPushButton
{
    Q_OBJECT

public:
    using TNotifyEvent = std::function<void(TObject* Sender)>;

    TButton(TForm* Owner, const TBounds& Bounds, const QString& Caption);

    void SetOnClick(TNotifyEvent Handler) { FOnClick = std::move(Handler); }

protected:
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void Click();

    TNotifyEvent FOnClick;
};
