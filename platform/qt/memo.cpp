#include "detail/memo.h"

#include "detail/form.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <vector>

namespace {

constexpr int LongestShapedLine = 10000;

int BatchDepth = 0;
std::vector<TMemoEdit::TMemoLines*> OpenEdits; // lists with changes not yet laid out

// Every block laid out now, before the list is drawn: the scroll bar takes its size from the
// lines' layout, and would otherwise change again while the list is drawn.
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
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setGeometry(ScaledGeometry(Owner, Bounds));
}

// Nothing can be undone in a read-only list: without an undo stack the removed lines are not
// kept.
TMemoEdit::TMemoLines::TMemoLines(QPlainTextEdit& Edit) : FEdit(Edit), FCursor(Edit.document())
{
    Edit.document()->setUndoRedoEnabled(false);
}

TMemoEdit::TMemoLines::~TMemoLines()
{
    OpenEdits.erase(std::remove(OpenEdits.begin(), OpenEdits.end(), this), OpenEdits.end());
}

void TMemoEdit::TMemoLines::Clear()
{
    BeginEdit();
    FCursor.select(QTextCursor::Document);
    FCursor.removeSelectedText();
}

void TMemoEdit::TMemoLines::Add(const std::string& S)
{
    BeginEdit();
    FCursor.movePosition(QTextCursor::End);
    FCursor.insertText(QString::fromStdString(S) + QLatin1Char('\n'));
    // The line keeps the glyphs shaped for its layout, and is drawn without shaping them again;
    // a huge line is shaped where it is drawn rather than held shaped in memory whole.
    const QTextBlock Line = FCursor.block().previous();
    Line.layout()->setCacheEnabled(Line.length() <= LongestShapedLine);
}

// While the lines change, the scroll bar passes through other sizes; it is drawn again at the
// end only when it then shows something else.
void TMemoEdit::TMemoLines::BeginEdit()
{
    if (BatchDepth == 0 || FEditing)
        return;
    FEditing = true;
    QScrollBar& Bar = *FEdit.verticalScrollBar();
    FBarBefore = BarState();
    Bar.setAttribute(Qt::WA_UpdatesDisabled);
    FCursor.beginEditBlock();
    OpenEdits.push_back(this);
}

void TMemoEdit::TMemoLines::EndEdit()
{
    if (!FEditing)
        return;
    FEditing = false;
    FCursor.endEditBlock();
    LayOut(*FCursor.document());
    QScrollBar& Bar = *FEdit.verticalScrollBar();
    Bar.setAttribute(Qt::WA_UpdatesDisabled, false);
    if (BarState() != FBarBefore)
        Bar.update();
}

TMemoEdit::TMemoLines::TBarState TMemoEdit::TMemoLines::BarState() const
{
    const QScrollBar& Bar = *FEdit.verticalScrollBar();
    return {Bar.minimum(), Bar.maximum(), Bar.pageStep(), Bar.value()};
}

TBatchedLineEdits::TBatchedLineEdits()
{
    ++BatchDepth;
}

TBatchedLineEdits::~TBatchedLineEdits()
{
    if (--BatchDepth == 0)
        Finish();
}

void TBatchedLineEdits::Finish()
{
    std::vector<TMemoEdit::TMemoLines*> Open;
    Open.swap(OpenEdits);
    for (TMemoEdit::TMemoLines* Lines : Open)
        Lines->EndEdit();
}
