/*
 * Leads mouse clicks, Space, Return and keypad Enter through Qt's clicked signal to one handler,
 * run by the application's Dispatch.
 */
#include "detail/button.h"

#include "detail/form.h"

#include <QKeyEvent>

TCommandButton::TCommandButton(TForm& Owner, const TBounds& Bounds, const std::string& Caption)
    : QPushButton(QString::fromStdString(Caption), &Owner.Impl().Window)
{
    setAccessibleName(text());
    setAutoDefault(false);
    setDefault(false);
    setGeometry(ScaledGeometry(Owner, Bounds));
    connect(this, &QPushButton::clicked, this, &TCommandButton::Click);
}

void TCommandButton::keyPressEvent(QKeyEvent* Event)
{
    // QPushButton itself answers Enter only as a default or auto-default button, which the
    // constructor rules out.
    if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QPushButton::keyPressEvent(Event);
}

void TCommandButton::Click()
{
    if (FOnClick)
        Application->Dispatch(FOnClick);
}
