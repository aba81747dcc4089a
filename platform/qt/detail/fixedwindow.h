#pragma once

// Keeps a fixed-size top-level window at its size whatever the window system offers, and
// centres it when it is first shown.

#include <functional>

class QWidget;
class QWindow;

// To be called when the window is about to be shown for the first time. The X11 window manager
// may then only move, close and (with Minimise) minimise it, a resize is undone, and a maximised
// or full-screen state (or a minimised one without Minimise), whoever asks for it, is taken back
// at once, since a Wayland compositor would require the window to take the maximised size and a
// window that blocks the others must not be hidden alone. The window goes back to where it was
// before it was resized.
void KeepFixedSize(QWidget& Window, bool Minimise);

// Shows the window for the first time (Show is its base class's setVisible(true)) with its outer
// frame centred on the whole desktop or, with Over, on Over's outer frame, never left of or above
// the desktop's top-left corner, and its title readable on X11 whatever the program's locale.
void ShowFirstTime(QWidget& Window, const QWindow* Over, const std::function<void()>& Show);
