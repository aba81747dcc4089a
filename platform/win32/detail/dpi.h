#pragma once

// The screen's resolution and the window's frame, through the newest calls the running Windows
// offers and the older ones where it lacks them; the backend's tests and tools have two of them
// (BecomePerMonitorDpiAware, FrameBounds) through win32support.h.

#include "win32support.h"

#include <windows.h>

// Leaves a dialog's layout to the program when it moves to a screen of another resolution:
// the system would move and resize its controls but not change their font.
void KeepDialogLayoutOnDpiChange(HWND Dialog);

// Dots per inch of the monitor the window is on.
UINT WindowDpi(HWND Window);

// The window's outer size for a client area of Client at Dpi.
SIZE OuterSize(HWND Window, SIZE Client, UINT Dpi);
