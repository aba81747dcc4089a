#pragma once

// What a top-level window asks of the window system beyond Qt's own hints: one function per
// need, each doing nothing where the window system has no such request (off X11).

#include <QMargins>

class QWindow;

namespace WindowSystem {

// The frame the window manager will put around the window, in the window's own pixels, asked
// before the window is mapped. Empty where the window system does not tell.
QMargins RequestFrameExtents(QWindow* Window);

// Lets the window manager move and close the window, and minimise it if Minimise is set, but
// never resize or maximise it.
void AllowOnlyMoveAndClose(QWindow* Window, bool Minimise);

// An empty caption stays empty (Qt shows the application's name for an empty title).
void SetEmptyName(QWindow* Window);

} // namespace WindowSystem
