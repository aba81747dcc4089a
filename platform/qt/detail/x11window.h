#pragma once

// What a window asks of an X11 window manager beyond Qt's own hints. Every function does
// nothing where the application does not run on an X server.

#include <QMargins>

class QWindow;

namespace X11Window {

// The frame the window manager will put around the window, in the window's own pixels, asked
// before the window is mapped (_NET_REQUEST_FRAME_EXTENTS). Empty without a window manager
// that answers, or off X11.
QMargins RequestFrameExtents(QWindow* Window);

// Lets the window manager move and close the window, and minimise it if Minimise is set, but
// never resize or maximise it (_MOTIF_WM_HINTS functions and decorations).
void AllowOnlyMoveAndClose(QWindow* Window, bool Minimise);

// An empty caption stays empty (Qt shows the application's name for an empty title).
void SetEmptyName(QWindow* Window);

} // namespace X11Window
