#pragma once

// The form's Qt window: fixed size, centred on the whole desktop when it is first shown.

#include "controls.h"

#include <QFont>
#include <QRect>
#include <QWidget>

class TFormWindow : public QWidget
{
    Q_OBJECT

public:
    explicit TFormWindow(const TFormDescription& Description);

    void setVisible(bool Visible) override;

private:
    bool FShownBefore = false;
};

struct TForm::TImpl
{
    explicit TImpl(const TFormDescription& Description);

    TFormWindow Window;
    int TextHeight = 0;
    int DesignTextHeight = 0;
};

// Where a control of Form stands, in the window's pixels.
QRect ScaledGeometry(const TForm& Form, const TRect& DesignBounds);

// Makes the form's font the application's while it lives. QLineEdit and QPlainTextEdit lay out
// their text once while they are constructed, with the application's font, before they take their
// parent's: built inside this scope they load no font but the window's. As a temporary in a
// widget's base initialiser, QLineEdit((TFormFontScope(Window), &Window)), it ends with the base.
// Afterwards Qt counts the application's font as the program's choice: a change of the desktop's
// font while the program runs no longer reaches the error box and the context menus.
class TFormFontScope
{
public:
    explicit TFormFontScope(const QWidget& Window);
    ~TFormFontScope();
    TFormFontScope(const TFormFontScope&) = delete;
    TFormFontScope& operator=(const TFormFontScope&) = delete;

private:
    QFont FSaved;
};
