#pragma once

// A fixed-size top-level window laid out in design pixels. Every position and size is scaled
// by the run-time text height of the window's font over the design text height, and the
// window is centred on the whole desktop when it is first shown.

#include <QFont>
#include <QString>
#include <QWidget>

using TObject = QObject;

// A rectangle in design pixels, relative to the window's client area.
struct TBounds
{
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

struct TFormDescription
{
    QString Caption;
    int ClientWidth = 0;
    int ClientHeight = 0;
    QString FontName;
    int FontPixelHeight = 0;
    int DesignTextHeight = 0; // text height of the font at design time
};

class TForm;

// Makes the form's font the application's while it lives. QLineEdit and QPlainTextEdit lay out
// their text once while they are constructed, with the application's font, before they take their
// parent's: built inside this scope they load no font but the window's. As a temporary in a
// control's base initialiser, QLineEdit((TFormFontScope(*Owner), Owner)), it ends with the base.
// Afterwards Qt counts the application's font as the program's choice: a change of the desktop's
// font while the program runs no longer reaches the error box and the context menus.
class TFormFontScope
{
public:
    explicit TFormFontScope(const TForm& Form);
    ~TFormFontScope();
    TFormFontScope(const TFormFontScope&) = delete;
    TFormFontScope& operator=(const TFormFontScope&) = delete;

private:
    QFont FSaved;
};

class TForm : public QWidget
{
    Q_OBJECT

public:
    explicit TForm(const TFormDescription& Description);

    int TextHeight() const { return FTextHeight; }
    // Design pixels to run-time pixels, rounded to nearest.
    int Scale(int DesignPixels) const;
    QRect Scale(const TBounds& Design) const;

    void setVisible(bool Visible) override;

private:
    int FTextHeight = 0;
    int FDesignTextHeight = 0;
    bool FShownBefore = false;
};
