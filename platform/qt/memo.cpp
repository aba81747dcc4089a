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

// The lines from the character position From on keep the glyphs shaped for their layout, and are
// drawn without shaping them again; a huge line is shaped where it is drawn rather than held
// shaped in memory whole.
void KeepShapedGlyphs(const QTextDocument& Document, int From)
{
    for (QTextBlock Line = Document.findBlock(From); Line.isValid(); Line = Line.next())
        Line.layout()->setCacheEnabled(Line.length() <= LongestShapedLine);
}

// Inserts Text in place of At's selection (at its position where it has none); the new lines
// keep their shaped glyphs as above.
void InsertKeepingGlyphs(QTextCursor& At, const QString& Text)
{
    const int From = At.selectionStart();
    At.insertText(Text);
    KeepShapedGlyphs(*At.document(), From);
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
// In an update the lines held back so far are dropped, and the document's text is replaced at the
// end of the update.
void TMemoEdit::TMemoLines::Clear()
{
    if (FUpdates == 0) {
        FEdit.clear();
        return;
    }
    FHeldBack.clear();
    FClearedInUpdate = true;
}

// In an update the line is held back, to go into the document with the others in one insertion.
void TMemoEdit::TMemoLines::AddLine(std::string_view S)
{
    QString Line = QString::fromUtf8(S.data(), static_cast<qsizetype>(S.size()));
    if (FUpdates > 0) {
        FHeldBack += Line;
        FHeldBack += QLatin1Char('\n');
        return;
    }
    QTextCursor End(FEdit.document());
    End.movePosition(QTextCursor::End);
    InsertKeepingGlyphs(End, Line + QLatin1Char('\n'));
}

// While the lines change, the scroll bar passes through other sizes and is not drawn.
void TMemoEdit::TMemoLines::BeginUpdate()
{
    if (FUpdates++ > 0)
        return;
    FBarBefore = BarState();
    FEdit.verticalScrollBar()->setAttribute(Qt::WA_UpdatesDisabled);
}

// The lines held back go into the document in one insertion, in place of its text if the list
// was emptied in the update (one edit instead of a removal and an insertion a line: each edit of
// the document adjusts its cursors and formats), and the document is laid out once, with all its
// new lines. A list emptied in the update shows its first line at the top, as clear() leaves it.
// The scroll bar is drawn again when it shows something else than before.
void TMemoEdit::TMemoLines::EndUpdate()
{
    if (--FUpdates > 0)
        return;
    if (FClearedInUpdate || !FHeldBack.isEmpty()) {
        QTextCursor Edit(FEdit.document());
        if (FClearedInUpdate)
            Edit.select(QTextCursor::Document);
        else
            Edit.movePosition(QTextCursor::End);
        InsertKeepingGlyphs(Edit, FHeldBack);
        FHeldBack.clear();
    }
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
