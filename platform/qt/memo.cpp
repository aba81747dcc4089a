#include "detail/memo.h"

#include "detail/form.h"

#include <QScrollBar>
#include <QTextCursor>

TMemoEdit::TMemoEdit(TForm& Owner, const TBounds& Bounds)
    : QPlainTextEdit((TFormFontScope(Owner.Impl().Window), &Owner.Impl().Window)), FLines(*this)
{
    setReadOnly(true);
    // Nothing can be undone in a read-only list; a refill would only fill the undo stack.
    setUndoRedoEnabled(false);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setGeometry(ScaledGeometry(Owner, Bounds));
}

// Outside an update, clear() resets the document, which lays out and draws the empty list at once.
// In an update the text is removed within the edit, so that the list is laid out once, with its
// new lines, and the scroll bar, whose range ends as it was, is not drawn again.
void TMemoEdit::TMemoLines::Clear()
{
    if (FUpdates == 0) {
        FEdit.clear();
        return;
    }
    QTextCursor All(FEdit.document());
    All.select(QTextCursor::Document);
    All.removeSelectedText();
    FClearedInUpdate = true;
}

void TMemoEdit::TMemoLines::Add(const std::string& S)
{
    QTextCursor End(FEdit.document());
    End.movePosition(QTextCursor::End);
    End.insertText(QString::fromStdString(S) + QLatin1Char('\n'));
}

void TMemoEdit::TMemoLines::BeginUpdate()
{
    if (FUpdates++ == 0)
        QTextCursor(FEdit.document()).beginEditBlock();
}

// The document is laid out when it is next drawn, once. A list emptied in the update shows its
// first line at the top, as clear() leaves it; its cursor went where clear() and the Adds put it,
// after the first line.
void TMemoEdit::TMemoLines::EndUpdate()
{
    if (--FUpdates > 0)
        return;
    QTextCursor(FEdit.document()).endEditBlock();
    if (FClearedInUpdate)
        FEdit.verticalScrollBar()->setValue(0);
    FClearedInUpdate = false;
}
