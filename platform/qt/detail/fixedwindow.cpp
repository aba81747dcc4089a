#include "fixedwindow.h"

#include "windowsystem.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace {

constexpr Qt::WindowStates LargerStates = Qt::WindowMaximized | Qt::WindowFullScreen;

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
        const bool Normal = !(Window->windowHandle()->windowStates() & LargerStates);
        if (Event->type() == QEvent::Resize && Normal && Fixed == Window->maximumSize() &&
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
    WindowSystem::AllowOnlyMoveAndClose(Handle, Minimise);
    Window.installEventFilter(new TSizeKeeper(&Window));
    // A Wayland compositor that configures the window maximised requires it to take exactly
    // that size, which Qt refuses a window with a maximum size (the compositor then ends the
    // connection). So the window may take it until the normal state asked for below returns it
    // to its size.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        Handle->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    // A refused state is taken back once its events are through, so that the window is not
    // made small again before the compositor has given the normal state back.
    const Qt::WindowStates Refused =
        LargerStates | (Minimise ? Qt::WindowNoState : Qt::WindowMinimized);
    QObject::connect(
        Handle, &QWindow::windowStateChanged, Handle,
        [Handle, Refused](Qt::WindowState) {
            const Qt::WindowStates States = Handle->windowStates();
            if (States & Refused)
                Handle->setWindowStates(States & ~Refused);
        },
        Qt::QueuedConnection);
}
