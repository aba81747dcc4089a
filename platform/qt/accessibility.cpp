/*
 * Supplies what assistive technology reads of read-only text views, the error box and form
 * windows. Qt asks the installed factory for an interface when one is wanted of an object, and the
 * factory chooses by the object's class. The text interface keeps no state: each call asks the
 * widget anew, and positions from outside are clamped before a cursor is set to them.
 */
#include "detail/accessibility.h"
#include "detail/control.h"
#include "detail/exceptionbox.h"
#include "detail/form.h"
#include "detail/memotext.h"

#include <QAccessibleWidget>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace {

// A read-only text: readable, selectable and searchable, with no editable-text interface.
class TReadOnlyTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit TReadOnlyTextAccessible(QPlainTextEdit* Edit)
        : QAccessibleWidget(Edit, QAccessible::EditableText)
    {
    }

    // The two bases lie at different addresses in the object, so the text interface must be cast
    // to its own base before it passes through void*.
    void* interface_cast(QAccessible::InterfaceType Type) override
    {
        if (Type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(Type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State State = QAccessibleWidget::state();
        State.readOnly = true;
        State.editable = false;
        State.multiLine = true;
        State.selectableText = true;
        return State;
    }

    QString text(QAccessible::Text Type) const override
    {
        if (Type == QAccessible::Value) {
            // The lines as added, as Ctrl+C copies them: a long line is one, though the
            // document holds it in pieces.
            const QTextDocument& Document = *Edit()->document();
            // The document's count includes the separator that ends its last block, hence one
            // less.
            return LinesText(Document, 0, Document.characterCount() - 1);
        }
        return QAccessibleWidget::text(Type);
    }

    void selection(int Index, int* Start, int* End) const override
    {
        const QTextCursor Cursor = Edit()->textCursor();
        const bool Exists = Index == 0 && Cursor.hasSelection();
        *Start = Exists ? Cursor.selectionStart() : 0;
        *End = Exists ? Cursor.selectionEnd() : 0;
    }
    int selectionCount() const override { return Edit()->textCursor().hasSelection() ? 1 : 0; }
    // The widget holds a single selection, so adding one replaces what was selected.
    void addSelection(int Start, int End) override { setSelection(0, Start, End); }
    void removeSelection(int /*Index*/) override
    {
        QTextCursor Cursor = Edit()->textCursor();
        Cursor.clearSelection();
        Edit()->setTextCursor(Cursor);
    }
    void setSelection(int /*Index*/, int Start, int End) override
    {
        // Start becomes the anchor and End the cursor: with ten characters, 8 to 3 selects 3 to 8
        // and leaves the cursor at 3.
        QTextCursor Cursor = CursorAt(Start);
        Cursor.setPosition(Clamped(End), QTextCursor::KeepAnchor);
        Edit()->setTextCursor(Cursor);
    }
    int cursorPosition() const override { return Edit()->textCursor().position(); }
    void setCursorPosition(int Position) override { Edit()->setTextCursor(CursorAt(Position)); }
    QString text(int Start, int End) const override
    {
        return Edit()->toPlainText().mid(Start, End - Start);
    }
    int characterCount() const override { return static_cast<int>(Edit()->toPlainText().size()); }
    QRect characterRect(int Offset) const override
    {
        // The cursor's rectangle gives place and height, but its width is the caret's, so the
        // character's own is measured. At the end of the text the character is empty and the width
        // 0.
        const QRect Cursor = Edit()->cursorRect(CursorAt(Offset));
        const QString Character = text(Offset, Offset + 1);
        const int Width = Edit()->fontMetrics().horizontalAdvance(Character);
        return {Edit()->viewport()->mapToGlobal(Cursor.topLeft()), QSize(Width, Cursor.height())};
    }
    int offsetAtPoint(const QPoint& Point) const override
    {
        return Edit()->cursorForPosition(Edit()->viewport()->mapFromGlobal(Point)).position();
    }
    void scrollToSubstring(int Start, int /*End*/) override
    {
        Edit()->setTextCursor(CursorAt(Start));
        Edit()->ensureCursorVisible();
    }
    QString attributes(int /*Offset*/, int* Start, int* End) const override
    {
        *Start = 0;
        *End = characterCount();
        // The whole text is reported as one run without attributes.
        return {};
    }

private:
    QPlainTextEdit* Edit() const { return static_cast<QPlainTextEdit*>(widget()); }
    // The upper bound is included, since a cursor may stand after the last character: in a text of
    // 5, 9 becomes 5 and -1 becomes 0.
    int Clamped(int Position) const { return std::clamp(Position, 0, characterCount()); }
    QTextCursor CursorAt(int Position) const
    {
        // A cursor of its own on the document: the visible one stays put until setTextCursor is
        // given this.
        QTextCursor Cursor(Edit()->document());
        Cursor.setPosition(Clamped(Position));
        return Cursor;
    }
};

// The error box: a modal alert named by its caption (or its message when the caption is
// empty), whose description and value are the whole message.
class TAlertAccessible : public QAccessibleWidget
{
public:
    explicit TAlertAccessible(TExceptionBox* Box)
        : QAccessibleWidget(Box, QAccessible::AlertMessage)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State State = QAccessibleWidget::state();
        // Read from the widget at each call, so it follows how the box is being shown.
        State.modal = widget()->isModal();
        return State;
    }

    QString text(QAccessible::Text Type) const override
    {
        const auto* Box = static_cast<const TExceptionBox*>(widget());
        switch (Type) {
        case QAccessible::Name:
            return Box->windowTitle().isEmpty() ? Box->text() : Box->windowTitle();
        case QAccessible::Description:
        case QAccessible::Value:
            return Box->text();
        default:
            return QAccessibleWidget::text(Type);
        }
    }
};

// Qt takes over the interface returned. Null leaves the object to Qt's other factories, as for a
// text view that can be edited.
QAccessibleInterface* Factory(const QString& /*ClassName*/, QObject* Object)
{
    if (auto* Edit = qobject_cast<QPlainTextEdit*>(Object); Edit && Edit->isReadOnly())
        return new TReadOnlyTextAccessible(Edit);
    if (auto* Box = qobject_cast<TExceptionBox*>(Object))
        return new TAlertAccessible(Box);
    if (auto* Form = qobject_cast<TFormWindow*>(Object))
        return new QAccessibleWidget(Form, QAccessible::Window);
    return nullptr;
}

} // namespace

// Runs as the application's part is made, before any form exists, because Qt keeps an interface
// once it is made for an object.
void InstallAccessibility()
{
    QAccessible::installFactory(Factory);
}

void TControl::SetAccessibleDescription(const std::string& Description)
{
    Impl().Widget->setAccessibleDescription(QString::fromStdString(Description));
}
