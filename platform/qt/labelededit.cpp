/*
 * An edit field that carries its caption above itself. The label is a sibling of the field, not
 * its child, so it does not follow by itself: the move and resize handlers put it back in place
 * each time.
 */
#include "detail/labelededit.h"

#include "backend.h"
#include "detail/control.h"
#include "detail/form.h"
#include "detail/label.h"

#include <limits>

// The temporary font scope lives until the QLineEdit constructor returns, so the field is built
// under the form's font.
TLabeledLineEdit::TLabeledLineEdit(TForm& Owner, const TRect& DesignBounds,
                                   const std::string& Caption)
    : QLineEdit((TFormFontScope(Owner.Impl().Window), &Owner.Impl().Window)),
      FEditLabel(NewCaptionLabel(Owner.Impl().Window, QString::fromStdString(Caption))),
      FSteadyCursor(*this)
{
    setAccessibleName(FEditLabel->text());
    // Lifts QLineEdit's default limit of 32767 characters.
    setMaxLength(std::numeric_limits<int>::max());
    FEditLabel->setBuddy(this);
    setGeometry(ScaledGeometry(Owner, DesignBounds));
    // Qt may put off the move event of a hidden widget until it is shown, so the label is placed
    // here at once.
    PlaceLabel();
}

TLabeledLineEdit::~TLabeledLineEdit() = default;

void TLabeledLineEdit::moveEvent(QMoveEvent* Event)
{
    QLineEdit::moveEvent(Event);
    PlaceLabel();
}

void TLabeledLineEdit::resizeEvent(QResizeEvent* Event)
{
    QLineEdit::resizeEvent(Event);
    PlaceLabel();
}

void TLabeledLineEdit::PlaceLabel()
{
    FEditLabel->move(x(), y() - LabelSpacing - FEditLabel->height());
}

TLabeledEdit::TLabeledEdit(TForm& Owner, const TRect& DesignBounds, const std::string& Caption)
    : TControl(Owner, NewImpl<TControl::TImpl>(new TLabeledLineEdit(Owner, DesignBounds, Caption)))
{
}

std::string TLabeledEdit::Text() const
{
    return WidgetAs<TLabeledLineEdit>(*this).text().toStdString();
}
