/*
 * Sets up a read-only, wrapping text view that the program fills through its lines object.
 */
#include "memo.h"

#include <QTextCursor>

TMemo::TMemo(TForm* Owner, const TBounds& Bounds)
    : QPlainTextEdit((TFormFontScope(*Owner), Owner)), FLines(*this)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setGeometry(Owner->Scale(Bounds));
}

void TMemo::TMemoLines::Clear()
{
    FEdit.clear();
}

void TMemo::TMemoLines::Add(const std::string& S)
{
    // A cursor of its own appends at the end of the document, so text the user has selected is not
    // replaced; read-only stops only the user's edits.
    QTextCursor End(FEdit.document());
    End.movePosition(QTextCursor::End);
    End.insertText(QString::fromStdString(S) + QLatin1Char('\n'));
}
