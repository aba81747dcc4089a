#pragma once

// The window system's requests on X11, through libxcb (see windowsystem.h). Every function does
// nothing where the application does not run on an X server.

#include "windowsystem.h"

#include <QRect>

#include <cstdint>
#include <optional>

class QWindow;

namespace X11Window {

bool Running();
std::optional<QRect> OuterFrame(const QWindow* Window);
QRect Screen();

// Where the window manager is to put a window's frame when it maps it: a position and the ICCCM
// window gravity that says how to read it, and whether the window manager was too busy to take
// the question about its frame, so that the frame is to be checked once shown.
struct TMapping
{
    QPoint Position;
    std::uint32_t Gravity = 0;
    bool Unheard = false;
};
// Places the unmapped window for its frame to be centred in Area, and holds the X server.
TMapping BeginCentredMapping(QWindow* Window, const QRect& Area);
// Writes the mapping into the size hints Qt has written, and lets the server go.
void EndCentredMapping(QWindow* Window, const TMapping& Mapping);
bool CentreFrame(QWindow* Window, const QRect& Area);

std::optional<WindowSystem::TPlace> Place(const QWindow* Window);
void PlaceClientArea(QWindow* Window, const QRect& Client);
void LeaveLargerStates(QWindow* Window);
void AllowOnlyMoveAndClose(QWindow* Window, bool Minimise);
void SetLegacyName(QWindow* Window);
void SetEmptyName(QWindow* Window);

} // namespace X11Window
