#include "form.h"

#include "detail/fixedwindow.h"
#include "detail/x11window.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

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
    return (DesignPixels * FTextHeight + FDesignTextHeight / 2) / FDesignTextHeight;
}

QRect TForm::Scale(const TBounds& Design) const
{
    return {Scale(Design.Left), Scale(Design.Top), Scale(Design.Width), Scale(Design.Height)};
}

void TForm::showEvent(QShowEvent* Event)
{
    QWidget::showEvent(Event);
    if (!FShownBefore) {
        FShownBefore = true;
        KeepFixedSize(*this, true);
        CentreOnDesktop();
    }
}

// The frame around the client area. The window is not mapped yet, so on X11 the window
// manager is asked for the frame it will add; elsewhere Qt knows it (or there is none).
QMargins TForm::FrameMargins() const
{
    const QMargins Asked = X11Window::RequestFrameExtents(windowHandle());
    if (!Asked.isNull())
        return Asked;
    const QRect Frame = frameGeometry();
    const QRect Client = geometry();
    return {Client.left() - Frame.left(), Client.top() - Frame.top(),
            Frame.right() - Client.right(), Frame.bottom() - Client.bottom()};
}

// Centres the outer frame on all screens together, never past the desktop's top-left corner.
// The client area is placed, so that the window manager keeps it where it is put.
void TForm::CentreOnDesktop()
{
    const QRect Desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    const QMargins Frame = FrameMargins();
    const QSize Outer = size().grownBy(Frame);
    const QPoint FrameTopLeft(Desktop.left() + std::max(0, (Desktop.width() - Outer.width()) / 2),
                              Desktop.top() + std::max(0, (Desktop.height() - Outer.height()) / 2));
    setGeometry(QRect(FrameTopLeft + QPoint(Frame.left(), Frame.top()), size()));
}
