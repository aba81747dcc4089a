/*
 * Creates captions as plain labels sized to their text, and ties a caption to the control it
 * describes. NewCaptionLabel also serves the labelled edit field.
 */
#include "detail/label.h"

#include "backend.h"
#include "detail/control.h"
#include "detail/form.h"

#include <QFontMetrics>

QLabel* NewCaptionLabel(QWidget& Parent, const QString& Caption)
{
    auto* Label = new QLabel(Caption, &Parent);
    // Without this Qt guesses the format, and a caption that looks like markup would be rendered
    // as rich text.
    Label->setTextFormat(Qt::PlainText);
    Label->resize(QFontMetrics(Label->font()).size(Qt::TextSingleLine, Caption));
    return Label;
}

TLabel::TLabel(TForm& Owner, int DesignLeft, int DesignTop, const std::string& Caption)
    : TControl(Owner, NewImpl<TControl::TImpl>(
                          NewCaptionLabel(Owner.Impl().Window, QString::fromStdString(Caption))))
{
    Impl().Widget->move(Owner.Scale(DesignLeft), Owner.Scale(DesignTop));
}

void TLabel::SetFocusControl(TControl& Control)
{
    auto& Label = WidgetAs<QLabel>(*this);
    Label.setBuddy(Control.Impl().Widget.get());
    // The accessible name is copied once; a later change of the label's text does not reach it.
    Control.Impl().Widget->setAccessibleName(Label.text());
}
