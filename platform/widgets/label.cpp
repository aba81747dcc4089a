/*
 * Makes a plain-text caption as large as its single line of text, optionally at a scaled design
 * position.
 */
#include "label.h"

#include <QFontMetrics>

TLabel::TLabel(TForm* Owner, const QString& Caption) : QLabel(Caption, Owner)
{
    setTextFormat(Qt::PlainText);
    resize(QFontMetrics(font()).size(Qt::TextSingleLine, Caption));
}

TLabel::TLabel(TForm* Owner, int Left, int Top, const QString& Caption) : TLabel(Owner, Caption)
{
    move(Owner->Scale(Left), Owner->Scale(Top));
}
