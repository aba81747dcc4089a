#pragma once

// A caption sized to its text in the window's font.

#include "form.h"

#include <QLabel>

class TLabel : public QLabel
{
    Q_OBJECT

public:
    TLabel(TForm* Owner, const QString& Caption);
    TLabel(TForm* Owner, int Left, int Top, const QString& Caption);
};
