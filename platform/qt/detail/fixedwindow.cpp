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

// A Wayland compositor is told the fixed size as both the smallest and the largest, so that it
// floats the window and offers no maximise. Qt's own title bar offers it all the same, and a
// compositor that then configures the window maximised requires it to take exactly that size,
// which Qt refuses a window whose maximum is smaller (the compositor then ends the connection).
// So the maximum is lifted the moment the program asks for a larger state, and declared again
// when the compositor gives the normal state back.
class TWaylandSizeDeclaration : public QObject
{
public:
    explicit TWaylandSizeDeclaration(QWindow& Handle)
        : QObject(&Handle), FHandle(Handle), FFixed(Handle.minimumSize())
    {
        FHandle.setMaximumSize(FFixed);
        connect(&FHandle, &QWindow::windowStateChanged, this, [this] {
            if (FHandle.windowStates() & LargerStates)
                FHandle.setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        });
        FHandle.installEventFilter(this);
    }

protected:
    // A state change that comes as an event is the compositor's.
    bool eventFilter(QObject*, QEvent* Event) override
    {
        if (Event->type() == QEvent::WindowStateChange && !(FHandle.windowStates() & LargerStates))
            FHandle.setMaximumSize(FFixed);
        return false;
    }

private:
    QWindow& FHandle;
    const QSize FFixed;
};

} // namespace

void KeepFixedSize(QWidget& Window, bool Minimise)
{
    QWindow* Handle = Window.windowHandle();
    WindowSystem::AllowOnlyMoveAndClose(Handle, Minimise);
    Window.installEventFilter(new TSizeKeeper(&Window));
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        new TWaylandSizeDeclaration(*Handle);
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
