#pragma once

// The memo's Qt widget: a read-only, focusable text, selectable and copyable by mouse and
// keyboard, never editable; long lines wrap, the vertical scroll bar is always shown.

#include "classes.h"
#include "controls.h"

#include <QPlainTextEdit>
#include <QTextCursor>

class TMemoEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    TMemoEdit(TForm& Owner, const TBounds& Bounds);

    TStrings& Lines() { return FLines; }

    // Appends each line followed by a line break, so the text ends in an empty last line. While
    // a TBatchedLineEdits lives, its changes go into one edit of the document.
    class TMemoLines : public TStrings
    {
    public:
        explicit TMemoLines(QPlainTextEdit& Edit);
        ~TMemoLines() override;
        TMemoLines(const TMemoLines&) = delete;
        TMemoLines& operator=(const TMemoLines&) = delete;

        void Clear() override;
        void Add(const std::string& S) override;
        // Ends the edit that gathers the changes: lays out and draws them.
        void EndEdit();

    private:
        // What the scroll bar shows.
        struct TBarState
        {
            int Minimum = 0;
            int Maximum = 0;
            int PageStep = 0;
            int Value = 0;
            bool operator==(const TBarState&) const = default;
        };

        void BeginEdit();
        TBarState BarState() const;

        QPlainTextEdit& FEdit;
        QTextCursor FCursor;
        bool FEditing = false;
        TBarState FBarBefore; // what the scroll bar showed when the edit began
    };

private:
    TMemoLines FLines;
};

// While one lives, each memo gathers the changes to its lines into one edit of its document,
// laid out, scrolled and drawn once when the last one ends: a refill of the list lays out the
// new lines once instead of once a line, and the scroll bar does not pass through the sizes in
// between. The text is in the document at once; only the layout waits. A click handler runs
// inside one.
class TBatchedLineEdits
{
public:
    TBatchedLineEdits();
    ~TBatchedLineEdits();
    TBatchedLineEdits(const TBatchedLineEdits&) = delete;
    TBatchedLineEdits& operator=(const TBatchedLineEdits&) = delete;

    // Lays out and draws the changes gathered so far, as before a modal box opens.
    static void Finish();
};
