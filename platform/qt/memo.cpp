#include "detail/memo.h"

#include "detail/form.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace {

constexpr int LongestShapedLine = 10000;

// Every block laid out now, before the list is drawn: the scroll bar takes its size from the
// lines' layout, and would otherwise change again while the list is drawn, and be drawn twice.
void LayOut(const QTextDocument& Document)
{
    QAbstractTextDocumentLayout& Layout = *Document.documentLayout();
    for (QTextBlock Block = Document.firstBlock(); Block.isValid(); Block = Block.next())
        Layout.blockBoundingRect(Block);
}

} // namespace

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

void TMemoEdit::TMemoLines::AddLine(std::string_view S)
{
    QTextCursor End(FEdit.document());
    End.movePosition(QTextCursor::End);
    End.insertText(QString::fromUtf8(S.data(), static_cast<qsizetype>(S.size())) +
                   QLatin1Char('\n'));
    // The line keeps the glyphs shaped for its layout, and is drawn without shaping them again;
    // a huge line is shaped where it is drawn rather than held shaped in memory whole.
    const QTextBlock Line = End.block().previous();
    Line.layout()->setCacheEnabled(Line.length() <= LongestShapedLine);
}

// While the lines change, the scroll bar passes through other sizes and is not drawn.
void TMemoEdit::TMemoLines::BeginUpdate()
{
    if (FUpdates++ > 0)
        return;
    FBarBefore = BarState();
    FEdit.verticalScrollBar()->setAttribute(Qt::WA_UpdatesDisabled);
    QTextCursor(FEdit.document()).beginEditBlock();
}

// The document is laid out once, with all its new lines. A list emptied in the update shows its
// first line at the top, as clear() leaves it; its cursor went where clear() and the Adds put it,
// after the first line. The scroll bar is drawn again when it shows something else than before.
void TMemoEdit::TMemoLines::EndUpdate()
{
    if (--FUpdates > 0)
        return;
    QTextCursor(FEdit.document()).endEditBlock();
    LayOut(*FEdit.document());
    QScrollBar& Bar = *FEdit.verticalScrollBar();
    if (FClearedInUpdate)
        Bar.setValue(0);
    FClearedInUpdate = false;
    Bar.setAttribute(Qt::WA_UpdatesDisabled, false);
    if (BarState() != FBarBefore)
        Bar.update();
}

TMemoEdit::TMemoLines::TBarState TMemoEdit::TMemoLines::BarState() const
{
    const QScrollBar& Bar = *FEdit.verticalScrollBar();
    return {Bar.minimum(), Bar.maximum(), Bar.pageStep(), Bar.value()};
}
