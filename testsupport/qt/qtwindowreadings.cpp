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

std::string TQtWindowDriver::FocusName() const
{
    return Read([](const TForm1& W) -> std::string {
        QWidget* Focused = QApplication::focusWidget();
        if (!Focused)
            return "";
        if (FocusedOptionOf(W) >= 0)
            return "RG";
        for (const char* Name : {"L1", "L2", "Button1", "Memo1"}) {
            if (Focused == ControlNamed(W, Name))
                return Name;
        }
        return "";
    });
}

int TQtWindowDriver::FocusedOption() const
{
    return Read([](const TForm1& W) { return FocusedOptionOf(W); });
}

// The option checked on the screen, which the window layer must hold as its item index too.
int TQtWindowDriver::SelectedOption() const
{
    const auto [Checked, ItemIndex] = Read([](const TForm1& W) {
        return std::pair{CheckedOptionOf(W), W.RG->ItemIndex()};
    });
    EXPECT_EQ(ItemIndex, Checked) << "the group's item index is not the option checked";
    return Checked;
}

// A field's text as it shows it, which the window layer must read the same.
std::string TQtWindowDriver::Text(std::string_view Control) const
{
    if (Control == "L1" || Control == "L2") {
        const auto [Shown, Held] = Read([Control](const TForm1& W) {
            const TLabeledEdit& Field = Control == "L1" ? *W.L1 : *W.L2;
            return std::pair{Utf8(WidgetOf(Field)->text()), Field.Text()};
        });
        EXPECT_EQ(Held, Shown) << Control << " holds another text than it shows";
        return Shown;
    }
    return Read([Control](const TForm1& W) {
        QWidget* Widget = Named(W, Control);
        if (const auto* List = qobject_cast<QPlainTextEdit*>(Widget))
            return Utf8(List->toPlainText());
        if (const auto* Group = qobject_cast<QGroupBox*>(Widget))
            return Utf8(Group->title());
        if (const auto* Button = qobject_cast<QAbstractButton*>(Widget))
            return Utf8(Button->text());
        if (const auto* Label = qobject_cast<QLabel*>(Widget))
            return Utf8(Label->text());
        qFatal("%s shows no text", std::string(Control).c_str());
    });
}

std::string TQtWindowDriver::Caption() const
{
    return Read([](const TForm1& W) { return Utf8(WindowOf(W)->windowTitle()); });
}

std::string TQtWindowDriver::ProgramFile() const
{
    return ReadOnGuiThread([] { return Utf8(QCoreApplication::applicationFilePath()); });
}

TRect TQtWindowDriver::Place(std::string_view Control) const
{
    return Read([Control](const TForm1& W) {
        const QWidget* Widget = Named(W, Control);
        return RectOf({Widget->mapTo(WindowOf(W), QPoint()), Widget->size()});
    });
}

TRect TQtWindowDriver::ClientArea() const
{
    return Read([](const TForm1& W) { return RectOf(WindowOf(W)->rect()); });
}

TRect TQtWindowDriver::Frame() const
{
    return Read([](const TForm1& W) { return RectOf(WindowOf(W)->frameGeometry()); });
}

TRect TQtWindowDriver::Desktop() const
{
    return ReadOnGuiThread(
        [] { return RectOf(QGuiApplication::primaryScreen()->virtualGeometry()); });
}

bool TQtWindowDriver::Visible() const
{
    return Read([](const TForm1& W) { return WindowOf(W)->isVisible(); });
}

// No modal box blocks the window, and it is the active one, which the keys reach.
bool TQtWindowDriver::TakesInput() const
{
    return Read([](const TForm1& W) {
        return !QApplication::activeModalWidget() && QApplication::activeWindow() == WindowOf(W);
    });
}

std::string TQtWindowDriver::Accessible(std::string_view Control, QAccessible::Text What) const
{
    return Read([Control, What](const TForm1& W) {
        return Utf8(AccessibleTextOf(Named(W, Control), What));
    });
}

std::string TQtWindowDriver::AccessibleName(std::string_view Control) const
{
    return Accessible(Control, QAccessible::Name);
}

std::string TQtWindowDriver::AccessibleDescription(std::string_view Control) const
{
    return Accessible(Control, QAccessible::Description);
}

std::string TQtWindowDriver::ClipboardText() const
{
    return ReadOnGuiThread([] { return Utf8(QGuiApplication::clipboard()->text()); });
}

void TQtWindowDriver::SetClipboardText(std::string_view Text)
{
    OnGuiThread([&Text] { QGuiApplication::clipboard()->setText(QtText(Text)); });
}
