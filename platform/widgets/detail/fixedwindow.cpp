#include "fixedwindow.h"

#include "x11window.h"

#include <QWidget>
#include <QWindow>

void KeepFixedSize(QWidget& Window, bool Minimise)
{
    QWindow* Handle = Window.windowHandle();
    X11Window::AllowOnlyMoveAndClose(Handle, Minimise);
    QObject::connect(Handle, &QWindow::windowStateChanged, Handle, [Handle](Qt::WindowState) {
        const Qt::WindowStates States = Handle->windowStates();
        if (States & (Qt::WindowMaximized | Qt::WindowFullScreen))
            Handle->setWindowStates(States & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    });
}
