#pragma once

// A fixed-size top-level window laid out in design pixels. Every position and size is scaled
// by the run-time text height of the window's font over the design text height, and the
// window is centred on the whole desktop when it is first shown.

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

class TForm : public QWidget
{
    Q_OBJECT

public:
    explicit TForm(const TFormDescription& Description);

    int TextHeight() const { return FTextHeight; }
    // Design pixels to run-time pixels, rounded to nearest.
    int Scale(int DesignPixels) const;
    QRect Scale(const TBounds& Design) const;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    QMargins FrameMargins() const;
    void CentreOnDesktop();

    int FTextHeight = 0;
    int FDesignTextHeight = 0;
    bool FShownBefore = false;
};
