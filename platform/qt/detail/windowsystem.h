#pragma once

// What a top-level window asks of the window system beyond Qt's own hints: one function per
// need, each doing nothing (or answering nothing) where the window system has no such request
// (off X11). On X11 the program places its windows itself, in the screen's pixels.

#include <QByteArray>
#include <QRect>

#include <cstdint>
#include <optional>

class QWindow;

namespace WindowSystem {

// Whether the windows are on an X server.
bool IsX11();

// The outer frame of a mapped window in the screen's pixels: the client area grown by the
// frame the window manager reports, or its frame window where it reports none.
std::optional<QRect> OuterFrame(const QWindow* Window);

// The screen (all monitors together) in its own pixels; empty off X11.
QRect Screen();

// Places an unmapped window, whose size is final, so that the window manager centres its outer
// frame in Area (in the screen's pixels) when Qt maps it while this lives, never left of or above
// the screen's top-left corner. The X server is held meanwhile: Qt writes its own gravity into
// the window's size hints as it maps the window, and these are rewritten before the window
// manager reads them.
class TCentredMapping
{
public:
    TCentredMapping(QWindow* Window, const QRect& Area);
    ~TCentredMapping();
    TCentredMapping(const TCentredMapping&) = delete;
    TCentredMapping& operator=(const TCentredMapping&) = delete;

private:
    QWindow* FWindow;
    QPoint FPosition;
    std::uint32_t FGravity = 0;
};

// Where a shown window's outer frame is, and where it is centred in Area (never left of or above
// the screen's top-left corner): top-left corners in the screen's pixels. Nothing while the
// window manager has not yet put its frame around the window, or is changing it.
struct TFramePlace
{
    QPoint Frame;
    QPoint Centred;
    bool operator==(const TFramePlace&) const = default;
};
std::optional<TFramePlace> FramePlace(const QWindow* Window, const QRect& Area);

// Asks the window manager to put a shown window's outer frame's top-left corner at TopLeft, in
// the screen's pixels, wherever that is on the desktop.
void MoveFrame(QWindow* Window, QPoint TopLeft);

// Gives a shown window ICCCM's ordinary gravity, by which a position asked for is that of its
// outer frame's top-left corner (the centring before mapping may have left another).
void UseFrameGravity(QWindow* Window);

// Whether a native event of Qt's is the window manager's change of the frame it reports around
// Window.
bool IsFrameChange(const QByteArray& EventType, const void* Message, const QWindow* Window);

// Where a window is: its client area in the screen's pixels, whether the window manager's
// frame window around it has the size of the client area grown by the frame the window
// manager reports (not so while the window manager is still changing the frame, nor where it
// keeps an invisible border beyond the frame it reports), and whether the window manager has
// it full screen or maximised, as the server says now.
struct TPlace
{
    QRect Client;
    bool InItsFrame = false;
    bool Larger = false;
    bool operator==(const TPlace&) const = default;
};
std::optional<TPlace> Place(const QWindow* Window);

// Asks the window manager to put the client area at Client, in the screen's pixels, its frame
// around it.
void PlaceClientArea(QWindow* Window, const QRect& Client);

// Asks the window manager to take the window out of full-screen and maximised states.
void LeaveLargerStates(QWindow* Window);

// Lets the window manager move and close the window, and minimise it if Minimise is set, but
// never resize or maximise it.
void AllowOnlyMoveAndClose(QWindow* Window, bool Minimise);

// Writes the title into the legacy window name in a form every locale reads (Qt writes it in
// the program's locale, which garbles it where that is not UTF-8 and the title is not ASCII).
void SetLegacyName(QWindow* Window);

// An empty caption stays empty (Qt shows the application's name for an empty title).
void SetEmptyName(QWindow* Window);

} // namespace WindowSystem
