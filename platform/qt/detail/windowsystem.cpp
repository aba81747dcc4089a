// The window system's requests where the windows are not on an X server: none of them is made
// (see windowsystem.h; on X11 they are in x11window.cpp).

#include "windowsystem.h"

namespace WindowSystem {

bool IsX11()
{
    return false;
}

std::optional<QRect> OuterFrame(const QWindow* /*Window*/)
{
    return std::nullopt;
}

QRect Screen()
{
    return {};
}

TCentredMapping::TCentredMapping(QWindow* Window, const QRect& /*Area*/) : FWindow(Window) {}

TCentredMapping::~TCentredMapping() = default;

std::optional<TFramePlace> FramePlace(const QWindow* /*Window*/, const QRect& /*Area*/)
{
    return std::nullopt;
}

void MoveFrame(QWindow* /*Window*/, QPoint /*TopLeft*/) {}

void UseFrameGravity(QWindow* /*Window*/) {}

bool IsFrameChange(const QByteArray& /*EventType*/, const void* /*Message*/,
                   const QWindow* /*Window*/)
{
    return false;
}

std::optional<TPlace> Place(const QWindow* /*Window*/)
{
    return std::nullopt;
}

void PlaceClientArea(QWindow* /*Window*/, const QRect& /*Client*/) {}

void LeaveLargerStates(QWindow* /*Window*/) {}

void AllowOnlyMoveAndClose(QWindow* /*Window*/, bool /*Minimise*/) {}

void SetLegacyName(QWindow* /*Window*/) {}

void SetEmptyName(QWindow* /*Window*/) {}

} // namespace WindowSystem
