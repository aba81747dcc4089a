/*
 * Finds the window's widgets by the names the scenarios use, and reads the focus, check and
 * accessibility state Qt holds for them. Named tries a name as an option, then as the label or a
 * field's caption, and leaves any other to ControlNamed. OpenBox, KeyTarget and FocusedOptionOf
 * ask QApplication afresh at each call and keep nothing, so an answer holds only until the event
 * loop moves on.
 */
#include "widgets.h"

#include "windowfixture.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>

#include <optional>

using namespace WindowCases;

std::string Utf8(const QString& Text)
{
    return Text.toStdString();
}

TRect RectOf(const QRect& Rect)
{
    return {Rect.x(), Rect.y(), Rect.width(), Rect.height()};
}

namespace {

// The option a name "option K" gives, if it is one.
std::optional<int> OptionNamed(std::string_view Name)
{
    constexpr std::string_view Prefix = "option ";
    // Just one character may follow the prefix: "option 2" has 7 + 1 characters and gives 2, while
    // "option 12" and "option " give nothing.
    if (!Name.starts_with(Prefix) || Name.size() != Prefix.size() + 1)
        return std::nullopt;
    const int Option = Name.back() - '0';
    if (Option < 0 || Option >= static_cast<int>(OptionCaptions.size()))
        return std::nullopt;
    return Option;
}

} // namespace

QWidget* Named(const TForm1& W, std::string_view Name)
{
    if (const std::optional<int> Option = OptionNamed(Name))
        return OptionButton(*W.RG, *Option);
    if (Name == "Label1")
        return WidgetOf(*W.Label1);
    if (Name == "L1 caption")
        return EditLabel(*W.L1);
    if (Name == "L2 caption")
        return EditLabel(*W.L2);
    return ControlNamed(W, Name);
}

QMessageBox* OpenBox()
{
    auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Being modal is not enough: KeyTarget goes by the focus and the active window, so a key
    // pressed before the box is active could land elsewhere.
    return Box && Box->isVisible() && QApplication::activeWindow() == Box ? Box : nullptr;
}

QWidget* KeyTarget(const TForm1& W)
{
    if (QWidget* Focused = QApplication::focusWidget())
        return Focused;
    if (QWidget* Active = QApplication::activeWindow())
        return Active;
    return WindowOf(W);
}

int FocusedOptionOf(const TForm1& W)
{
    for (int K = 0; K < static_cast<int>(OptionCaptions.size()); ++K) {
        if (QApplication::focusWidget() == OptionButton(*W.RG, K))
            return K;
    }
    return -1;
}

int CheckedOptionOf(const TForm1& W)
{
    for (int K = 0; K < static_cast<int>(OptionCaptions.size()); ++K) {
        if (OptionButton(*W.RG, K)->isChecked())
            return K;
    }
    return -1;
}

QString AccessibleTextOf(QWidget* Control, QAccessible::Text What)
{
    QAccessibleInterface* Read = QAccessible::queryAccessibleInterface(Control);
    return Read ? Read->text(What) : QStringLiteral("(no accessible object)");
}
