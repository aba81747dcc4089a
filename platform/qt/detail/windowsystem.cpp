#include "windowsystem.h"

#ifdef NODNOK_X11
#include "x11window.h"
#endif

namespace WindowSystem {

#ifdef NODNOK_X11

QMargins RequestFrameExtents(QWindow* Window)
{
    return X11Window::RequestFrameExtents(Window);
}

void AllowOnlyMoveAndClose(QWindow* Window, bool Minimise)
{
    X11Window::AllowOnlyMoveAndClose(Window, Minimise);
}

void SetEmptyName(QWindow* Window)
{
    X11Window::SetEmptyName(Window);
}

#else

QMargins RequestFrameExtents(QWindow* /*Window*/)
{
    return {};
}

void AllowOnlyMoveAndClose(QWindow* /*Window*/, bool /*Minimise*/) {}

void SetEmptyName(QWindow* /*Window*/) {}

#endif

} // namespace WindowSystem
