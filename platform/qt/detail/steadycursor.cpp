#include "steadycursor.h"

#include <QEvent>
#include <QLineEdit>

namespace {

// Holds back the blink timer of a line edit's text control while the edit's text is long. The
// control shows the cursor whenever the edit takes the focus or a key, and only its timer hides
// it, so the cursor stays shown.
class TBlinkStopper : public QObject
{
public:
    explicit TBlinkStopper(QLineEdit& Edit) : QObject(&Edit), FEdit(Edit) {}

protected:
    bool eventFilter(QObject*, QEvent* Event) override
    {
        return Event->type() == QEvent::Timer && FEdit.text().size() > LongestBlinkingText;
    }

private:
    QLineEdit& FEdit;
};

} // namespace

void KeepCursorSteadyWhileLong(QLineEdit& Edit)
{
    auto* Stopper = new TBlinkStopper(Edit);
    // The text control is the edit's own child object that its cursor timer runs on.
    for (QObject* Child : Edit.children()) {
        if (Child->inherits("QWidgetLineControl"))
            Child->installEventFilter(Stopper);
    }
}
