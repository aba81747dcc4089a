/*
 * Turns mouse clicks and keys alike into the clicked signal, whose slot runs the stored handler
 * through the application's Dispatch.
 */
#include "detail/button.h"

#include "backend.h"
#include "detail/control.h"
#include "detail/form.h"

#include <QKeyEvent>

TCommandButton::TCommandButton(TForm& Owner, const TRect& DesignBounds, const std::string& Caption)
    : QPushButton(QString::fromStdString(Caption), &Owner.Impl().Window)
{
    setAccessibleName(text());
    setAutoDefault(false);
    setDefault(false);
    setGeometry(ScaledGeometry(Owner, DesignBounds));
    connect(this, &QPushButton::clicked, this, &TCommandButton::Click);
}

void TCommandButton::keyPressEvent(QKeyEvent* Event)
{
    // With autoDefault off, QPushButton leaves Enter unhandled, so both Enter keys are turned into
    // clicks here; Space stays with the base class.
    if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QPushButton::keyPressEvent(Event);
}

void TCommandButton::Click()
{
    // Until a handler is set a click does nothing; calling the empty function would throw.
    if (FOnClick)
        Application->Dispatch(FOnClick);
}

TButton::TButton(TForm& Owner, const TRect& DesignBounds, const std::string& Caption)
    : TControl(Owner, NewImpl<TControl::TImpl>(new TCommandButton(Owner, DesignBounds, Caption)))
{
}

void TButton::SetOnClick(TNotifyEvent Handler)
{
    WidgetAs<TCommandButton>(*this).SetOnClick(
        [this, Handler = std::move(Handler)] { Handler(this); });
}
