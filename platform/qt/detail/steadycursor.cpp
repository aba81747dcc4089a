#include "steadycursor.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QStyleHints>

TSteadyCursor::TSteadyCursor(QLineEdit& Edit) : FEdit(Edit)
{
    Edit.installEventFilter(this);
    connect(&Edit, &QLineEdit::textChanged, this, [this] { Hold(FEdit.hasFocus()); });
}

TSteadyCursor::~TSteadyCursor()
{
    Hold(false);
}

// Before the edit takes or loses the focus, so that its cursor starts or stops blinking with the
// flash time it is meant to have.
bool TSteadyCursor::eventFilter(QObject* /*Watched*/, QEvent* Event)
{
    if (Event->type() == QEvent::FocusIn || Event->type() == QEvent::FocusOut)
        Hold(Event->type() == QEvent::FocusIn);
    return false;
}

void TSteadyCursor::Hold(bool Focused)
{
    const bool Steady = Focused && FEdit.text().size() > LongestBlinkingText;
    if (Steady == FHeld)
        return;
    QStyleHints& Hints = *QGuiApplication::styleHints();
    if (Steady)
        FFlashTime = Hints.cursorFlashTime();
    Hints.setCursorFlashTime(Steady ? 0 : FFlashTime);
    FHeld = Steady;
}
