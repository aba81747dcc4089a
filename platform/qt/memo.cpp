#include "detail/memo.h"

#include "backend.h"
#include "detail/control.h"
#include "detail/form.h"

#include <QAbstractTextDocumentLayout>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Every block laid out now, before the list is drawn: the scroll bar takes its size from the
// lines' layout, and would otherwise change again while the list is drawn, and be drawn twice.
void LayOut(const QTextDocument& Document)
{
    QAbstractTextDocumentLayout& Layout = *Document.documentLayout();
    for (QTextBlock Block = Document.firstBlock(); Block.isValid(); Block = Block.next())
        Layout.blockBoundingRect(Block);
}

} // namespace

TMemoEdit::TMemoEdit(TForm& Owner, const TRect& DesignBounds)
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
    setGeometry(ScaledGeometry(Owner, DesignBounds));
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
    FHeldBack.Clear();
    FClearedInUpdate = true;
}

// The copied text is the lines' own, a line cut into blocks whole (plain text only: the list has
// no formatting to give).
QMimeData* TMemoEdit::createMimeDataFromSelection() const
{
    const QTextCursor Selection = textCursor();
    auto* Data = new QMimeData;
    Data->setText(LinesText(*document(), Selection.selectionStart(), Selection.selectionEnd()));
    return Data;
}

// In an update the line is held back, to go into the document with the others in one insertion.
void TMemoEdit::TMemoLines::AddLine(std::string_view S)
{
    const QString Line = QString::fromUtf8(S.data(), static_cast<qsizetype>(S.size()));
    if (FUpdates > 0) {
        FHeldBack.Add(Line);
        return;
    }
    TMemoText Added;
    Added.Add(Line);
    QTextCursor End(FEdit.document());
    End.movePosition(QTextCursor::End);
    Added.InsertAt(End);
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
    if (FClearedInUpdate || !FHeldBack.IsEmpty()) {
        QTextCursor Edit(FEdit.document());
        if (FClearedInUpdate)
            Edit.select(QTextCursor::Document);
        else
            Edit.movePosition(QTextCursor::End);
        FHeldBack.InsertAt(Edit);
        FHeldBack.Clear();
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

TMemo::TMemo(TForm& Owner, const TRect& DesignBounds)
    : TControl(Owner, NewImpl<TControl::TImpl>(new TMemoEdit(Owner, DesignBounds)))
{
}

TStrings& TMemo::Lines()
{
    return WidgetAs<TMemoEdit>(*this).Lines();
}
