// What the Qt driver reads of the window: the focus, the option, the texts, places and frame,
// what screen readers read, and the clipboard.

#include "detail/qtwindowdriver.h"

#include "detail/widgets.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>

#include <gtest/gtest.h>

#include <utility>

std::string TWindowDriver::FocusName() const
{
    // The return type is spelled out because the branches return C strings, which would otherwise
    // leave the function as bare pointers.
    return Impl().Read([](const TForm1& W) -> std::string {
        QWidget* Focused = QApplication::focusWidget();
        if (!Focused)
            return "";
        // The focus sits on an option's button and not on the group, so the group cannot be found
        // by the comparison below.
        if (FocusedOptionOf(W) >= 0)
            return "RG";
        for (const char* Name : {"L1", "L2", "Button1", "Memo1"}) {
            if (Focused == ControlNamed(W, Name))
                return Name;
        }
        // The focus is on a widget that is none of the window's named controls, such as a button
        // of the open error box.
        return "";
    });
}

int TWindowDriver::FocusedOption() const
{
    return Impl().Read([](const TForm1& W) { return FocusedOptionOf(W); });
}

// The option checked on the screen, which the window layer must hold as its item index too.
int TWindowDriver::SelectedOption() const
{
    // Both values are taken in one reading, so no input can change the option between them; the
    // comparison is then made on the test's own thread.
    const auto [Checked, ItemIndex] = Impl().Read([](const TForm1& W) {
        return std::pair{CheckedOptionOf(W), W.RG->ItemIndex()};
    });
    EXPECT_EQ(ItemIndex, Checked) << "the group's item index is not the option checked";
    return Checked;
}

// A field's text as it shows it, which the window layer must read the same.
std::string TWindowDriver::Text(std::string_view Control) const
{
    if (Control == "L1" || Control == "L2") {
        // Capturing the view is enough here, unlike in the inputs, because Read waits for its
        // result. The field's widget and the window layer's own Text() are read together, so they
        // describe the same moment.
        const auto [Shown, Held] = Impl().Read([Control](const TForm1& W) {
            const TLabeledEdit& Field = Control == "L1" ? *W.L1 : *W.L2;
            return std::pair{Utf8(WidgetOf(Field)->text()), Field.Text()};
        });
        // A mismatch fails the test without ending it, and the caller still gets the text on the
        // screen.
        EXPECT_EQ(Held, Shown) << Control << " holds another text than it shows";
        return Shown;
    }
    return Impl().Read([Control](const TForm1& W) {
        QWidget* Widget = Named(W, Control);
        // The widget's class decides what counts as its text. toPlainText() parts lines with "\n",
        // the same string LineEnd() gives.
        if (const auto* List = qobject_cast<QPlainTextEdit*>(Widget))
            return Utf8(List->toPlainText());
        if (const auto* Group = qobject_cast<QGroupBox*>(Widget))
            return Utf8(Group->title());
        // The common button base covers the options and an ordinary push button alike.
        if (const auto* Button = qobject_cast<QAbstractButton*>(Widget))
            return Utf8(Button->text());
        if (const auto* Label = qobject_cast<QLabel*>(Widget))
            return Utf8(Label->text());
        // A null widget fails each cast as well and ends here. qFatal does not return, so the
        // function needs no value after it.
        qFatal("%s shows no text", std::string(Control).c_str());
    });
}

std::string TWindowDriver::Caption() const
{
    return Impl().Read([](const TForm1& W) { return Utf8(WindowOf(W)->windowTitle()); });
}

std::string TWindowDriver::ProgramFile() const
{
    // The path belongs to the application and not to the form, so this goes to the event loop
    // without Read.
    return ReadOnGuiThread([] { return Utf8(QCoreApplication::applicationFilePath()); });
}

TRect TWindowDriver::Place(std::string_view Control) const
{
    return Impl().Read([Control](const TForm1& W) {
        const QWidget* Widget = Named(W, Control);
        // The widget's own 0, 0 is mapped up to the window, since its position alone would be
        // relative to its parent: an option at 8, 14 in a group at 10, 20 is placed at 18, 34.
        return RectOf({Widget->mapTo(WindowOf(W), QPoint()), Widget->size()});
    });
}

TRect TWindowDriver::ClientArea() const
{
    return Impl().Read([](const TForm1& W) { return RectOf(WindowOf(W)->rect()); });
}

TRect TWindowDriver::Frame() const
{
    // Unlike rect(), which starts at 0, 0, this takes in the title bar and borders and is in
    // screen coordinates.
    return Impl().Read([](const TForm1& W) { return RectOf(WindowOf(W)->frameGeometry()); });
}

TRect TWindowDriver::Desktop() const
{
    // The virtual geometry spans all the screens that form one desktop with the primary one, not
    // the primary alone.
    return ReadOnGuiThread(
        [] { return RectOf(QGuiApplication::primaryScreen()->virtualGeometry()); });
}

bool TWindowDriver::Visible() const
{
    return Impl().Read([](const TForm1& W) { return WindowOf(W)->isVisible(); });
}

// No modal box blocks the window, and it is the active one, which the keys reach.
bool TWindowDriver::TakesInput() const
{
    return Impl().Read([](const TForm1& W) {
        return !QApplication::activeModalWidget() && QApplication::activeWindow() == WindowOf(W);
    });
}

std::string TWindowDriver::TImpl::Accessible(std::string_view Control, QAccessible::Text What) const
{
    return Read([Control, What](const TForm1& W) {
        return Utf8(AccessibleTextOf(Named(W, Control), What));
    });
}

std::string TWindowDriver::AccessibleName(std::string_view Control) const
{
    return Impl().Accessible(Control, QAccessible::Name);
}

std::string TWindowDriver::AccessibleDescription(std::string_view Control) const
{
    return Impl().Accessible(Control, QAccessible::Description);
}

std::string TWindowDriver::ClipboardText() const
{
    // The reading queues behind earlier inputs, so a copy key pressed before it has been delivered
    // by then.
    return ReadOnGuiThread([] { return Utf8(QGuiApplication::clipboard()->text()); });
}

void TWindowDriver::SetClipboardText(std::string_view Text)
{
    // This waits until the clipboard is set, so the view can be captured by reference and a paste
    // pressed next finds the new text.
    OnGuiThread([&Text] { QGuiApplication::clipboard()->setText(QtText(Text)); });
}
