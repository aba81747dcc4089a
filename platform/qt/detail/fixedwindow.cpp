#include "fixedwindow.h"

#include "windowrules.h"
#include "windowsystem.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <optional>
#include <utility>

namespace {

constexpr Qt::WindowStates LargerStates = Qt::WindowMaximized | Qt::WindowFullScreen;

// Puts a fixed-size window back to its size, and on X11 to the place it had at that size, when
// a window manager resizes it anyway (icewm grants a client's resize requests whatever the size
// hints say; fluxbox maximises without being allowed to). A place is learnt only while the
// client sits at its size in a frame of the size that goes with it: while the window manager
// changes the frame (when it maps the window, or gives it back after a larger size) the client
// may stand elsewhere for a moment. The window's events only say that something changed: the X
// server is asked where the window is, since Qt's view of it lags behind, and whether the window
// manager has it full screen or maximised (Qt does not see a state come again after the window
// manager deleted the state's property, as fluxbox does: the window would stay full screen).
class TSizeKeeper : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() != QEvent::Resize && Event->type() != QEvent::Move)
            return false;
        auto& Window = *static_cast<QWidget*>(Watched);
        if (Window.minimumSize() != Window.maximumSize() || !Normal(Window))
            return false;
        if (!WindowSystem::IsX11()) {
            // The state is taken as the event comes: a Wayland compositor requires the size
            // of a maximised state until it has given the normal state back.
            if (Event->type() == QEvent::Resize && Window.size() != Window.minimumSize())
                QMetaObject::invokeMethod(
                    &Window, [&Window] { Window.resize(Window.minimumSize()); },
                    Qt::QueuedConnection);
        } else if (!FCheckQueued) {
            FCheckQueued = true;
            QMetaObject::invokeMethod(
                this, [this, &Window] { Check(Window); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    static bool Normal(const QWidget& Window)
    {
        return !(Window.windowHandle()->windowStates() & LargerStates);
    }

    void Check(QWidget& Window)
    {
        FCheckQueued = false;
        QWindow* Handle = Window.windowHandle();
        const std::optional<WindowSystem::TPlace> Now = WindowSystem::Place(Handle);
        if (!Now || !Normal(Window))
            return; // a larger state is left to its undoing
        // The fixed size in the screen's pixels, as Qt rounded it, is learnt once it is shown.
        const bool QtAtSize = Window.size() == Window.minimumSize();
        if (!FFixed && QtAtSize && Now->InItsFrame)
            FFixed = Now->Client.size();
        const bool AtSize = FFixed ? Now->Client.size() == *FFixed : QtAtSize;
        if (AtSize)
            FSettle = TSettle::Idle;
        if (AtSize && Now->InItsFrame && (!FDisturbed || Now->Client == FLastPlace)) {
            FLastPlace = Now->Client;
            FLastSeen.reset();
            FDisturbed = false;
        } else if (!AtSize || FDisturbed) {
            FDisturbed = true;
            if (AtSize || !Settling(Window))
                PutBack(Window, *Now);
        }
    }

    // A window at another size is left to the window manager for a moment, which may be giving
    // it back itself (fluxbox 1.3.7 moves a fixed window that it makes full screen to the
    // screen's corner, and when it is asked to move it back before it has left the state
    // itself, it gives it back a title bar's height or less off its place): whether that moment
    // lasts, the window being looked at again at its end.
    bool Settling(QWidget& Window)
    {
        if (FSettle == TSettle::Idle) {
            FSettle = TSettle::Waiting;
            QTimer::singleShot(SettleTime, this, [this, &Window] {
                FSettle = TSettle::Over;
                Check(Window);
            });
        }
        return FSettle == TSettle::Waiting;
    }

    // Once for each place the window manager shows the window at while it gives the window
    // back, so that one that does not move the window as asked is not asked again and again.
    void PutBack(QWidget& Window, const WindowSystem::TPlace& Now)
    {
        if (FLastSeen == Now)
            return;
        FLastSeen = Now;
        // Before a place is learnt nothing is moved: Qt's own resize would also move the
        // window, to where Qt last saw it.
        if (Now.Larger)
            WindowSystem::LeaveLargerStates(Window.windowHandle());
        else if (FLastPlace)
            WindowSystem::PlaceClientArea(Window.windowHandle(), *FLastPlace);
    }

    std::optional<QSize> FFixed;     // the fixed size in the screen's pixels
    std::optional<QRect> FLastPlace; // the client area at the fixed size, in the screen's pixels
    std::optional<WindowSystem::TPlace> FLastSeen; // where the window was when last put back
    static constexpr auto SettleTime = std::chrono::milliseconds(40);
    enum class TSettle
    {
        Idle,    // at its size
        Waiting, // at another size, left to the window manager
        Over,    // at another size after the wait
    };
    TSettle FSettle = TSettle::Idle;
    bool FDisturbed = false; // resized by the window manager, and not yet back in its place
    bool FCheckQueued = false;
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

// Runs Action once while it lives, when the native window is about to be shown: the widget has
// its final size by then (a message box takes it in its show event) and is not mapped yet.
class TBeforeMapping : public QObject
{
public:
    TBeforeMapping(QWindow* Window, std::function<void()> Action)
        : FWindow(Window), FAction(std::move(Action))
    {
        FWindow->installEventFilter(this);
    }
    ~TBeforeMapping() override { FWindow->removeEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* Event) override
    {
        if (Event->type() == QEvent::Show && FAction)
            std::exchange(FAction, nullptr)();
        return false;
    }

private:
    QWindow* FWindow;
    std::function<void()> FAction;
};

// Centres a shown window's frame in Area once the window manager has framed it, and gives the
// window its ordinary gravity back then. The frame is looked at as the window is exposed, moved
// or resized, until it is seen in its place, at a place it was moved from (metacity keeps a
// frame on one monitor) or after the last move allowed; and again whenever the window manager
// changes the frame's extents (fluxbox 1.3.7 tells a frame with a resize handle before mapping
// the window, and drops the handle of a fixed window once it has mapped it), until half a
// second has passed without one since the frame was placed. Only a place seen twice 20 ms apart
// counts: the window manager may be changing the frame meanwhile (fluxbox's extents pass through
// other values). All for a few seconds after the window is first exposed at most, so that a
// window the user has moved since, or a state asked for since, is left alone.
class TFrameCentring : public QObject, public QAbstractNativeEventFilter
{
public:
    TFrameCentring(QWindow* Window, const QRect& Area)
        : QObject(Window), FWindow(Window), FArea(Area)
    {
        FWindow->installEventFilter(this);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* Event) override
    {
        const auto Type = Event->type();
        const bool Changed =
            Type == QEvent::Expose || Type == QEvent::Move || Type == QEvent::Resize;
        if (Changed && FWindow->isExposed()) {
            if (!std::exchange(FExposed, true))
                QTimer::singleShot(std::chrono::seconds(3), this, &QObject::deleteLater);
            if (!FPlaced)
                QueueCheck();
        }
        return false;
    }

    bool nativeEventFilter(const QByteArray& EventType, void* Message, qintptr*) override
    {
        if (WindowSystem::IsFrameChange(EventType, Message, FWindow)) {
            FPlaced = false;
            FMovedFrom.reset();
            FAskedFor.reset();
            FMoves = 0;
            QueueCheck();
        }
        return false;
    }

private:
    // A move, and one more where the window manager put the frame elsewhere than asked.
    static constexpr int MostMoves = 2;
    // How long a placed frame is watched for a change of its extents (fluxbox's comes within
    // milliseconds), so that a later state's frame (full screen) is left to the window manager.
    static constexpr auto LastExtentsChange = std::chrono::milliseconds(500);

    void QueueCheck()
    {
        if (!std::exchange(FCheckQueued, true))
            QMetaObject::invokeMethod(this, &TFrameCentring::Check, Qt::QueuedConnection);
    }

    void Check()
    {
        FCheckQueued = false;
        const std::optional<WindowSystem::TFramePlace> Place =
            WindowSystem::FramePlace(FWindow, FArea);
        if (!Place || Place != FLastSeen) {
            FLastSeen = Place;
            if (FExposed)
                QTimer::singleShot(std::chrono::milliseconds(20), this,
                                   &TFrameCentring::QueueCheck);
            return;
        }
        if (!std::exchange(FFramed, true))
            WindowSystem::UseFrameGravity(FWindow);
        FPlaced =
            Place->Frame == Place->Centred || FMovedFrom == Place->Frame || FMoves == MostMoves;
        if (FPlaced) {
            const int Placing = ++FPlacings;
            QTimer::singleShot(LastExtentsChange, this, [this, Placing] {
                if (FPlaced && FPlacings == Placing)
                    deleteLater();
            });
            return;
        }
        // A window manager that put the frame elsewhere than asked is asked once more, as far
        // the other way (i3 puts the client area where the frame was asked to go).
        const QPoint Missed = FAskedFor ? Place->Frame - *FAskedFor : QPoint();
        FMovedFrom = Place->Frame;
        FAskedFor = Place->Centred - Missed;
        ++FMoves;
        WindowSystem::MoveFrame(FWindow, *FAskedFor);
    }

    QWindow* FWindow;
    const QRect FArea;
    std::optional<WindowSystem::TFramePlace> FLastSeen;
    std::optional<QPoint> FMovedFrom; // where the frame was when it was last moved
    std::optional<QPoint> FAskedFor;  // where it was last asked to go
    int FMoves = 0;                   // since it was framed or its extents changed
    int FPlacings = 0;                // times it was seen placed
    bool FExposed = false;
    bool FFramed = false;
    bool FPlaced = false; // in its place, or where the window manager keeps it
    bool FCheckQueued = false;
};

// Where the window system tells the program its frame (not on X11 before mapping): the frame's
// top-left corner centred in Area, in Qt's pixels, never left of or above Least.
void CentreInArea(QWidget& Window, const QRect& Area, QPoint Least)
{
    const QRect Frame = Window.frameGeometry();
    const QRect Client = Window.geometry();
    const QPoint Offset = Client.topLeft() - Frame.topLeft();
    const QPoint FrameTopLeft(
        WindowRules::CentredStart(Area.left(), Area.width(), Frame.width(), Least.x()),
        WindowRules::CentredStart(Area.top(), Area.height(), Frame.height(), Least.y()));
    Window.setGeometry(QRect(FrameTopLeft + Offset, Client.size()));
}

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

void ShowFirstTime(QWidget& Window, const QWindow* Over, const std::function<void()>& Show)
{
    Window.winId();
    QWindow* Handle = Window.windowHandle();
    WindowSystem::SetLegacyName(Handle);
    if (!WindowSystem::IsX11()) {
        const QRect Desktop = QGuiApplication::primaryScreen()->virtualGeometry();
        const TBeforeMapping Centring(Handle, [&Window, Over, Desktop] {
            CentreInArea(Window, Over ? Over->frameGeometry() : Desktop, Desktop.topLeft());
        });
        Show();
        return;
    }
    const std::optional<QRect> Area =
        Over ? WindowSystem::OuterFrame(Over) : WindowSystem::Screen();
    std::optional<WindowSystem::TCentredMapping> Mapping;
    const TBeforeMapping Centring(Handle, [&Mapping, Handle, &Area] {
        if (Area)
            Mapping.emplace(Handle, *Area);
    });
    Show();
    if (Mapping)
        new TFrameCentring(Handle, *Area);
}
