/*
 * Turns a form description into a window whose size follows the measured text height of its font.
 * The constructor sets the font, measures it and only then scales, and controls call the same
 * Scale for their own bounds. The first show does one-time window setup.
 */
#include "form.h"

#include "detail/fixedwindow.h"

#include <QFontMetrics>
#include <QGuiApplication>

namespace {

// The named font when installed, otherwise the system's sans-serif font.
QFont WindowFont(const TFormDescription& Description)
{
    QFont Font(Description.FontName);
    Font.setStyleHint(QFont::SansSerif);
    Font.setPixelSize(Description.FontPixelHeight);
    return Font;
}

constexpr Qt::WindowFlags MinimiseAndCloseOnly =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

} // namespace

TFormFontScope::TFormFontScope(const TForm& Form) : FSaved(QGuiApplication::font())
{
    QGuiApplication::setFont(Form.font());
}

TFormFontScope::~TFormFontScope()
{
    QGuiApplication::setFont(FSaved);
}

TForm::TForm(const TFormDescription& Description)
    : QWidget(nullptr, MinimiseAndCloseOnly), FDesignTextHeight(Description.DesignTextHeight)
{
    setFont(WindowFont(Description));
    FTextHeight = QFontMetrics(font()).height();
    setWindowTitle(Description.Caption);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    setFixedSize(Scale(Description.ClientWidth), Scale(Description.ClientHeight));
}

int TForm::Scale(int DesignPixels) const
{
    // Adding half the divisor rounds to nearest: 100 design pixels at text height 16 over 13 give
    // (1600 + 6) / 13 = 123.
    return (DesignPixels * FTextHeight + FDesignTextHeight / 2) / FDesignTextHeight;
}

QRect TForm::Scale(const TBounds& Design) const
{
    return {Scale(Design.Left), Scale(Design.Top), Scale(Design.Width), Scale(Design.Height)};
}

// The first show centres the window; later ones leave it where it is.
void TForm::setVisible(bool Visible)
{
    if (!Visible || FShownBefore) {
        QWidget::setVisible(Visible);
        return;
    }
    FShownBefore = true;
    // Forces the native window into being, because KeepFixedSize works on windowHandle(), which is
    // null until then.
    winId();
    KeepFixedSize(*this, true);
    // The callback names the base class's setVisible, so it does not come back into this override.
    ShowFirstTime(*this, nullptr, [this] { QWidget::setVisible(true); });
}
