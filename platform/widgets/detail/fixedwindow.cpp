#include "fixedwindow.h"

#include "x11window.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

// Puts a fixed-size window back to its size when a window manager resizes it anyway (icewm
// grants a client's resize requests whatever the size hints say).
class TSizeKeeper : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        auto* Window = static_cast<QWidget*>(Watched);
        const QSize Fixed = Window->minimumSize();
        if (Event->type() == QEvent::Resize && Fixed == Window->maximumSize() &&
            Window->size() != Fixed)
            QMetaObject::invokeMethod(
                Window, [Window] { Window->resize(Window->minimumSize()); }, Qt::QueuedConnection);
        return false;
    }
};

} // namespace

void KeepFixedSize(QWidget& Window, bool Minimise)
{
    QWindow* Handle = Window.windowHandle();
    X11Window::AllowOnlyMoveAndClose(Handle, Minimise);
    Window.installEventFilter(new TSizeKeeper(&Window));
    QObject::connect(Handle, &QWindow::windowStateChanged, Handle, [Handle](Qt::WindowState) {
        const Qt::WindowStates States = Handle->windowStates();
        if (States & (Qt::WindowMaximized | Qt::WindowFullScreen))
            Handle->setWindowStates(States & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    });
}
