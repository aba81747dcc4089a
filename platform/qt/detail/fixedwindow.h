#pragma once

// Keeps a fixed-size top-level window at its size whatever the window system offers.

class QWidget;

// To be called when the window is about to be shown for the first time. The X11 window manager
// may then only move, close and (with Minimise) minimise it, a resize is undone, and a maximised
// state (or a minimised one without Minimise), whoever asks for it, is taken back at once, since
// a Wayland compositor would require the window to take the maximised size and a window that
// blocks the others must not be hidden alone.
void KeepFixedSize(QWidget& Window, bool Minimise);
