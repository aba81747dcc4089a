#include "windowsystem.h"

#ifdef NODNOK_X11
#include "x11window.h"
#endif

namespace WindowSystem {

#ifdef NODNOK_X11

bool IsX11()
{
    return X11Window::Running();
}

std::optional<QRect> OuterFrame(const QWindow* Window)
{
    return X11Window::OuterFrame(Window);
}

QRect Screen()
{
    return X11Window::Screen();
}

TCentredMapping::TCentredMapping(QWindow* Window, const QRect& Area) : FWindow(Window)
{
    const X11Window::TMapping Mapping = X11Window::BeginCentredMapping(Window, Area);
    FPosition = Mapping.Position;
    FGravity = Mapping.Gravity;
    FUnheard = Mapping.Unheard;
}

TCentredMapping::~TCentredMapping()
{
    X11Window::EndCentredMapping(FWindow, {FPosition, FGravity, FUnheard});
}

bool CentreFrame(QWindow* Window, const QRect& Area)
{
    return X11Window::CentreFrame(Window, Area);
}

std::optional<TPlace> Place(const QWindow* Window)
{
    return X11Window::Place(Window);
}

void PlaceClientArea(QWindow* Window, const QRect& Client)
{
    X11Window::PlaceClientArea(Window, Client);
}

void LeaveLargerStates(QWindow* Window)
{
    X11Window::LeaveLargerStates(Window);
}

void AllowOnlyMoveAndClose(QWindow* Window, bool Minimise)
{
    X11Window::AllowOnlyMoveAndClose(Window, Minimise);
}

void SetLegacyName(QWindow* Window)
{
    X11Window::SetLegacyName(Window);
}

void SetEmptyName(QWindow* Window)
{
    X11Window::SetEmptyName(Window);
}

#else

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

bool CentreFrame(QWindow* /*Window*/, const QRect& /*Area*/)
{
    return true;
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

#endif

} // namespace WindowSystem
