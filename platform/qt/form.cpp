#include "detail/form.h"

#include "detail/fixedwindow.h"
#include "detail/windowsystem.h"
#include "windowrules.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// The named font when installed, otherwise the system's sans-serif font.
QFont WindowFont(const TFormDescription& Description)
{
    QFont Font(QString::fromStdString(Description.FontName));
    Font.setStyleHint(QFont::SansSerif);
    Font.setPixelSize(Description.FontPixelHeight);
    return Font;
}

constexpr Qt::WindowFlags MinimiseAndCloseOnly =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

} // namespace

TFormFontScope::TFormFontScope(const QWidget& Window) : FSaved(QGuiApplication::font())
{
    QGuiApplication::setFont(Window.font());
}

TFormFontScope::~TFormFontScope()
{
    QGuiApplication::setFont(FSaved);
}

TFormWindow::TFormWindow(const TFormDescription& Description)
    : QWidget(nullptr, MinimiseAndCloseOnly)
{
    setFont(WindowFont(Description));
    setWindowTitle(QString::fromStdString(Description.Caption));
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
}

void TFormWindow::showEvent(QShowEvent* Event)
{
    QWidget::showEvent(Event);
    if (!FShownBefore) {
        FShownBefore = true;
        KeepFixedSize(*this, true);
        CentreOnDesktop();
    }
}

// The frame around the client area. The window is not mapped yet, so the window system is
// asked for the frame it will add where it can tell; elsewhere Qt knows it (or there is none).
QMargins TFormWindow::FrameMargins() const
{
    const QMargins Asked = WindowSystem::RequestFrameExtents(windowHandle());
    if (!Asked.isNull())
        return Asked;
    const QRect Frame = frameGeometry();
    const QRect Client = geometry();
    return {Client.left() - Frame.left(), Client.top() - Frame.top(),
            Frame.right() - Client.right(), Frame.bottom() - Client.bottom()};
}

// Centres the outer frame on all screens together, never past the desktop's top-left corner.
// The client area is placed, so that the window manager keeps it where it is put.
void TFormWindow::CentreOnDesktop()
{
    const QRect Desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    const QMargins Frame = FrameMargins();
    const QSize Outer = size().grownBy(Frame);
    const QPoint FrameTopLeft(
        WindowRules::CentredStart(Desktop.left(), Desktop.width(), Outer.width()),
        WindowRules::CentredStart(Desktop.top(), Desktop.height(), Outer.height()));
    setGeometry(QRect(FrameTopLeft + QPoint(Frame.left(), Frame.top()), size()));
}
