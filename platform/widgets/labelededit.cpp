/*
 * Keeps a field and its caption together: both are children of the form, so every move or resize
 * places the caption again.
 */
#include "labelededit.h"

#include "label.h"

#include "detail/steadycursor.h"

#include <limits>

TLabeledEdit::TLabeledEdit(TForm* Owner, const TBounds& Bounds, const QString& Caption)
    : QLineEdit((TFormFontScope(*Owner), Owner)), FEditLabel(new TLabel(Owner, Caption))
{
    setAccessibleName(Caption);
    setMaxLength(std::numeric_limits<int>::max());
    KeepCursorSteadyWhileLong(*this);
    FEditLabel->setBuddy(this);
    setGeometry(Owner->Scale(Bounds));
    // Qt holds back move and resize events while a widget is hidden, so the caption is placed here
    // too.
    PlaceLabel();
}

void TLabeledEdit::moveEvent(QMoveEvent* Event)
{
    QLineEdit::moveEvent(Event);
    PlaceLabel();
}

void TLabeledEdit::resizeEvent(QResizeEvent* Event)
{
    QLineEdit::resizeEvent(Event);
    PlaceLabel();
}

void TLabeledEdit::PlaceLabel()
{
    FEditLabel->move(x(), y() - LabelSpacing - FEditLabel->height());
}
