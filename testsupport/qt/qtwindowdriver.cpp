// The Qt driver's window and the user's input to it.

#include "detail/qtwindowdriver.h"

#include "detail/widgets.h"
#include "windowfixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>

#include <chrono>
#include <thread>
#include <utility>

using namespace WindowCases;

TWindowDriver::TWindowDriver(std::unique_ptr<TImpl> Impl) : FImpl(std::move(Impl)) {}

// A box left open by a failed test is closed first, and the window goes only once no input is
// being handled: the click that opened the box is still running until the box has closed.
TWindowDriver::~TWindowDriver()
{
    // Every input still queued has at least started after this, so FRunning counts it; otherwise
    // the loop below could see 0 while an input that uses the form was yet to run.
    AfterEarlierInput();
    // Rejecting a box only lets its exec() end, and the input that opened it goes on after this
    // reading has returned, so the count is read again each round. A box opened under another is
    // closed in a later round. FRunning is touched on the event loop's thread alone and needs no
    // lock.
    while (ReadOnGuiThread([this] {
        if (auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            Box->reject();
        return FImpl->FRunning > 0;
    }))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    OnGuiThread([this] { FImpl->FForm.reset(); });
}

void TWindowDriver::TImpl::Keys(Qt::Key Key, Qt::KeyboardModifiers Modifiers)
{
    // The target is looked up when the input runs, not when it is queued: after a Tab, the next
    // key goes to the control the Tab moved to.
    Input([Key, Modifiers](TForm1& W) { QTest::keyClick(KeyTarget(W), Key, Modifiers); });
}

// Shift+Tab comes as Backtab, as from a keyboard.
void TWindowDriver::Press(TKey Key, TModifier Modifier)
{
    const bool Backwards = Key == TKey::Tab && Modifier == TModifier::Shift;
    const Qt::KeyboardModifiers Held = Modifier == TModifier::Shift     ? Qt::ShiftModifier
                                       : Modifier == TModifier::Control ? Qt::ControlModifier
                                                                        : Qt::NoModifier;
    Impl().Keys(Backwards ? Qt::Key_Backtab : QtKey(Key), Held);
}

void TWindowDriver::Press(TArrow Key)
{
    Impl().Keys(QtKey(Key), Qt::NoModifier);
}

void TWindowDriver::PressWithControl(char Letter)
{
    // Qt's codes for the letter keys are those of the upper-case ASCII letters, so 'C' is
    // Qt::Key_C; a lower-case letter would name no such key.
    Impl().Keys(static_cast<Qt::Key>(Letter), Qt::ControlModifier);
}

void TWindowDriver::Type(std::string_view Text)
{
    // The text is converted and owned by the input, since the caller's view may be gone by the
    // time it runs. Click, ClickCentre and SetText copy their names for the same reason.
    Impl().Input([Text = QtText(Text)](TForm1& W) { QTest::keyClicks(KeyTarget(W), Text); });
}

void TWindowDriver::Click(std::string_view Control, TPoint At)
{
    Impl().Input([Control = std::string(Control), At](TForm1& W) {
        QTest::mouseClick(Named(W, Control), Qt::LeftButton, Qt::NoModifier,
                          QPoint(At.Left, At.Top));
    });
}

void TWindowDriver::ClickCentre(std::string_view Control)
{
    Impl().Input([Control = std::string(Control)](TForm1& W) {
        QTest::mouseClick(Named(W, Control), Qt::LeftButton);
    });
}

void TWindowDriver::SetText(std::string_view Field, std::string_view Text)
{
    Impl().Input([Field = std::string(Field), Text = QtText(Text)](TForm1& W) {
        // Field has to name a line edit, as the cast's result is used directly.
        qobject_cast<QLineEdit*>(ControlNamed(W, Field))->setText(Text);
    });
}

void TWindowDriver::AfterEarlierInput()
{
    // An empty call queued behind the inputs and waited for. An input that opened a modal box
    // counts as handled here although it has not returned, because the box's own loop takes this
    // call.
    OnGuiThread([] {});
}

std::string_view TWindowDriver::LineEnd() const
{
    return "\n";
}

TWindowLimits TWindowDriver::Limits() const
{
    return {};
}

std::unique_ptr<TWindowDriver> StartWindow()
{
    auto Impl = std::make_unique<TWindowDriver::TImpl>();
    // Widgets must be made on the event loop's thread. The call waits, so the reference to the
    // local Impl stays good.
    OnGuiThread([&Impl] { Impl->FForm = ShowFreshWindow(); });
    return std::make_unique<TWindowDriver>(std::move(Impl));
}
