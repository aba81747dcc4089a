/*
 * Makes a child label sized to its caption on one line, showing markup literally.
 */
#include "detail/label.h"

#include <QFontMetrics>

QLabel* NewCaptionLabel(QWidget& Parent, const QString& Caption)
{
    auto* Label = new QLabel(Caption, &Parent);
    Label->setTextFormat(Qt::PlainText);
    Label->resize(QFontMetrics(Label->font()).size(Qt::TextSingleLine, Caption));
    return Label;
}
