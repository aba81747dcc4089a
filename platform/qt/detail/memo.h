#pragma once

// The memo's Qt widget: a read-only, focusable text, selectable and copyable by mouse and
// keyboard, never editable; long lines wrap, the vertical scroll bar is always shown.

#include "classes.h"
#include "controls.h"
#include "memotext.h"

#include <QPlainTextEdit>

class TMemoEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    TMemoEdit(TForm& Owner, const TRect& DesignBounds);

    TStrings& Lines() { return FLines; }

protected:
    QMimeData* createMimeDataFromSelection() const override;

private:
    // Appends each line followed by a line break, so the text ends in an empty last line. In an
    // update the lines are held back and go into the document in one edit at its end, laid out
    // once, and the scroll bar is drawn again only when it then shows something else.
    class TMemoLines : public TStrings
    {
    public:
        explicit TMemoLines(QPlainTextEdit& Edit) : FEdit(Edit) {}
        void Clear() override;
        void Add(const std::string& S) override { AddLine(S); }
        void AddLine(std::string_view S) override;
        void BeginUpdate() override;
        void EndUpdate() override;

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
        TBarState BarState() const;

        QPlainTextEdit& FEdit;
        int FUpdates = 0;
        bool FClearedInUpdate = false;
        TMemoText FHeldBack;  // the lines added in the update
        TBarState FBarBefore; // what the scroll bar showed when the update began
    };

    TMemoLines FLines;
};
