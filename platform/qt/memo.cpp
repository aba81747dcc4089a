#include "detail/memo.h"

#include "detail/form.h"

#include <QTextCursor>

TMemoEdit::TMemoEdit(TForm& Owner, const TBounds& Bounds)
    : QPlainTextEdit((TFormFontScope(Owner.Impl().Window), &Owner.Impl().Window)), FLines(*this)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setGeometry(ScaledGeometry(Owner, Bounds));
}

void TMemoEdit::TMemoLines::Clear()
{
    FEdit.clear();
}

void TMemoEdit::TMemoLines::Add(const std::string& S)
{
    QTextCursor End(FEdit.document());
    End.movePosition(QTextCursor::End);
    End.insertText(QString::fromStdString(S) + QLatin1Char('\n'));
}
