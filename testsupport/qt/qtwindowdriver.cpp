// The Qt driver's window and the user's input to it.

#include "detail/qtwindowdriver.h"

#include "detail/widgets.h"
#include "windowfixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>

#include <chrono>
#include <thread>

using namespace WindowCases;

TQtWindowDriver::TQtWindowDriver()
{
    OnGuiThread([this] { FForm = ShowFreshWindow(); });
}

// A box left open by a failed test is closed first, and the window goes only once no input is
// being handled: the click that opened the box is still running until the box has closed.
TQtWindowDriver::~TQtWindowDriver()
{
    AfterEarlierInput();
    while (ReadOnGuiThread([this] {
        if (auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            Box->reject();
        return FRunning > 0;
    }))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    OnGuiThread([this] { FForm.reset(); });
}

void TQtWindowDriver::Keys(Qt::Key Key, Qt::KeyboardModifiers Modifiers)
{
    Input([Key, Modifiers](TForm1& W) { QTest::keyClick(KeyTarget(W), Key, Modifiers); });
}

// Shift+Tab comes as Backtab, as from a keyboard.
void TQtWindowDriver::Press(TKey Key, TModifier Modifier)
{
    const bool Backwards = Key == TKey::Tab && Modifier == TModifier::Shift;
    const Qt::KeyboardModifiers Held = Modifier == TModifier::Shift     ? Qt::ShiftModifier
                                       : Modifier == TModifier::Control ? Qt::ControlModifier
                                                                        : Qt::NoModifier;
    Keys(Backwards ? Qt::Key_Backtab : QtKey(Key), Held);
}

void TQtWindowDriver::Press(TArrow Key)
{
    Keys(QtKey(Key), Qt::NoModifier);
}

void TQtWindowDriver::PressWithControl(char Letter)
{
    Keys(static_cast<Qt::Key>(Letter), Qt::ControlModifier);
}

void TQtWindowDriver::Type(std::string_view Text)
{
    Input([Text = QtText(Text)](TForm1& W) { QTest::keyClicks(KeyTarget(W), Text); });
}

void TQtWindowDriver::Click(std::string_view Control, TPoint At)
{
    Input([Control = std::string(Control), At](TForm1& W) {
        QTest::mouseClick(Named(W, Control), Qt::LeftButton, Qt::NoModifier,
                          QPoint(At.Left, At.Top));
    });
}

void TQtWindowDriver::ClickCentre(std::string_view Control)
{
    Input([Control = std::string(Control)](TForm1& W) {
        QTest::mouseClick(Named(W, Control), Qt::LeftButton);
    });
}

void TQtWindowDriver::SetText(std::string_view Field, std::string_view Text)
{
    Input([Field = std::string(Field), Text = QtText(Text)](TForm1& W) {
        qobject_cast<QLineEdit*>(ControlNamed(W, Field))->setText(Text);
    });
}

std::unique_ptr<TWindowDriver> StartWindow()
{
    return std::make_unique<TQtWindowDriver>();
}
