#include "steadycursor.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QStyleHints>

namespace {

// While the edit has the focus and holds a long text, the application's cursor flash time is
// zero: a line edit then draws its cursor steadily, and it takes a change of the flash time at
// once. The former flash time is given back when the focus or the long text goes.
class TSteadyCursor : public QObject
{
public:
    explicit TSteadyCursor(QLineEdit& Edit) : QObject(&Edit), FEdit(Edit)
    {
        Edit.installEventFilter(this);
        connect(&Edit, &QLineEdit::textChanged, this, [this] { Hold(FEdit.hasFocus()); });
    }
    ~TSteadyCursor() override { Hold(false); }

protected:
    // Before the edit takes or loses the focus, so that its cursor starts or stops blinking
    // with the flash time it is meant to have.
    bool eventFilter(QObject*, QEvent* Event) override
    {
        if (Event->type() == QEvent::FocusIn || Event->type() == QEvent::FocusOut)
            Hold(Event->type() == QEvent::FocusIn);
        return false;
    }

private:
    void Hold(bool Focused)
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

    QLineEdit& FEdit;
    bool FHeld = false;
    int FFlashTime = 0; // the flash time before the cursor was held steady
};

} // namespace

void KeepCursorSteadyWhileLong(QLineEdit& Edit)
{
    new TSteadyCursor(Edit);
}
