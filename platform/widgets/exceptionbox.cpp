/*
 * Builds the error box from a message that gets its full stop once, in the constructor; the box
 * shows a shortened copy, while FText keeps the whole for Ctrl+C.
 */
#include "exceptionbox.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

namespace {

// Very long texts are shown as their start and end around an ellipsis; the clipboard
// still gets the whole text.
constexpr qsizetype ShownEnds = 80;

QString Shortened(const QString& Text)
{
    // Up to 240 characters are shown whole; 241 become 80, the ellipsis and 80, so 161.
    if (Text.size() <= 3 * ShownEnds)
        return Text;
    return Text.first(ShownEnds) + QChar(0x2026) + Text.last(ShownEnds);
}

} // namespace

TExceptionBox::TExceptionBox(const QString& Caption, const QString& Message)
    : QMessageBox(QMessageBox::Critical, Caption, QString(), QMessageBox::Ok),
      FText(WithFullStop(Message))
{
    setTextFormat(Qt::PlainText);
    setText(Shortened(FText));
    setTextInteractionFlags(Qt::TextSelectableByMouse);
}

QString TExceptionBox::WithFullStop(const QString& Message)
{
    // By code order "failed" and "why?" gain a full stop, while "done." and "stop!" stay as they
    // are, since "!" comes before "." in Unicode.
    if (!Message.isEmpty() && Message.back().unicode() > u'.')
        return Message + QLatin1Char('.');
    return Message;
}

QString TExceptionBox::ClipboardText() const
{
    const QString Rule(27, QLatin1Char('-'));
    QString Text;
    for (const QString& Line :
         {Rule, windowTitle(), Rule, FText, Rule, button(QMessageBox::Ok)->text() + "   ", Rule})
        Text += Line + QLatin1Char('\n');
    return Text;
}

void TExceptionBox::keyPressEvent(QKeyEvent* Event)
{
    if (Event->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(ClipboardText());
        return;
    }
    QMessageBox::keyPressEvent(Event);
}
