#pragma once

// The memo's Qt widget: a read-only, focusable text, selectable and copyable by mouse and
// keyboard, never editable; long lines wrap, the vertical scroll bar is always shown.

#include "classes.h"
#include "controls.h"

#include <QPlainTextEdit>

class TMemoEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    TMemoEdit(TForm& Owner, const TBounds& Bounds);

    TStrings& Lines() { return FLines; }

private:
    // Appends each line followed by a line break, so the text ends in an empty last line. In an
    // update the changes go into one edit of the document, laid out and drawn once at its end.
    class TMemoLines : public TStrings
    {
    public:
        explicit TMemoLines(QPlainTextEdit& Edit) : FEdit(Edit) {}
        void Clear() override;
        void Add(const std::string& S) override;
        void BeginUpdate() override;
        void EndUpdate() override;

    private:
        QPlainTextEdit& FEdit;
        int FUpdates = 0;
        bool FClearedInUpdate = false;
    };

    TMemoLines FLines;
};
