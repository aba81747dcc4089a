/*
 * Sends mouse, Space and Enter alike through the clicked signal to Click, which runs the handler
 * inside the application's Dispatch.
 */
#include "button.h"

#include "application.h"

#include <QKeyEvent>

TButton::TButton(TForm* Owner, const TBounds& Bounds, const QString& Caption)
    : QPushButton(Caption, Owner)
{
    setAccessibleName(Caption);
    setAutoDefault(false);
    setDefault(false);
    setGeometry(Owner->Scale(Bounds));
    connect(this, &QPushButton::clicked, this, &TButton::Click);
}

void TButton::keyPressEvent(QKeyEvent* Event)
{
    // QPushButton does not click on Enter when it is not an auto-default button.
    if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QPushButton::keyPressEvent(Event);
}

void TButton::Click()
{
    if (FOnClick)
        Application->Dispatch([this] { FOnClick(this); });
}
