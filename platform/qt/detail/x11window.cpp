// The window system's requests on X11, through libxcb (see windowsystem.h). Every function does
// nothing where the application does not run on an X server.

#include "windowrules.h"
#include "windowsystem.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

xcb_connection_t* Connection()
{
    const auto* X11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return X11 ? X11->connection() : nullptr;
}

struct FreeReply
{
    void operator()(void* Reply) const { std::free(Reply); }
};
template <class T> using TReply = std::unique_ptr<T, FreeReply>;

// The atoms this file uses. They are interned together the first time one is needed, one
// round trip to the server for all, and kept for the connection: each lookup was a round trip
// of its own, a dozen of them on the way to the window's first frame.
enum class TAtom : std::size_t
{
    FrameExtents,
    RequestFrameExtents,
    WmState,
    WmStateFullScreen,
    WmStateMaximisedVertically,
    WmStateMaximisedHorizontally,
    MotifWmHints,
    CompoundText,
    WmName,
    WmIconName,
    Utf8String,
    MoveResizeWindow,
};
constexpr std::array<std::string_view, 12> AtomNames = {
    "_NET_FRAME_EXTENTS",
    "_NET_REQUEST_FRAME_EXTENTS",
    "_NET_WM_STATE",
    "_NET_WM_STATE_FULLSCREEN",
    "_NET_WM_STATE_MAXIMIZED_VERT",
    "_NET_WM_STATE_MAXIMIZED_HORZ",
    "_MOTIF_WM_HINTS",
    "COMPOUND_TEXT",
    "_NET_WM_NAME",
    "_NET_WM_ICON_NAME",
    "UTF8_STRING",
    "_NET_MOVERESIZE_WINDOW",
};
static_assert(AtomNames.size() == static_cast<std::size_t>(TAtom::MoveResizeWindow) + 1);

xcb_atom_t Atom(xcb_connection_t* C, TAtom Name)
{
    static xcb_connection_t* InternedFor = nullptr;
    static std::array<xcb_atom_t, AtomNames.size()> Atoms{};
    if (InternedFor != C) {
        std::array<xcb_intern_atom_cookie_t, AtomNames.size()> Cookies{};
        for (std::size_t K = 0; K < AtomNames.size(); ++K)
            Cookies[K] = xcb_intern_atom(C, 0, static_cast<std::uint16_t>(AtomNames[K].size()),
                                         AtomNames[K].data());
        for (std::size_t K = 0; K < AtomNames.size(); ++K) {
            const TReply<xcb_intern_atom_reply_t> Reply(
                xcb_intern_atom_reply(C, Cookies[K], nullptr));
            Atoms[K] = Reply ? Reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        }
        InternedFor = C;
    }
    return Atoms[static_cast<std::size_t>(Name)];
}

xcb_window_t Root(xcb_connection_t* C)
{
    return xcb_setup_roots_iterator(xcb_get_setup(C)).data->root;
}

xcb_window_t Id(const QWindow* Window)
{
    return static_cast<xcb_window_t>(Window->winId());
}

xcb_get_property_cookie_t AskProperty32(xcb_connection_t* C, xcb_window_t Window, xcb_atom_t Name,
                                        xcb_atom_t Type)
{
    return xcb_get_property(C, 0, Window, Name, Type, 0, 64);
}

// A property of 32-bit items, or none when it is missing or of another form.
std::optional<std::vector<std::uint32_t>>
Property32(xcb_connection_t* C, xcb_get_property_cookie_t Cookie, xcb_atom_t Type)
{
    const TReply<xcb_get_property_reply_t> Reply(xcb_get_property_reply(C, Cookie, nullptr));
    if (!Reply || Reply->format != 32 || Reply->type != Type)
        return std::nullopt;
    const auto* Items = static_cast<const std::uint32_t*>(xcb_get_property_value(Reply.get()));
    return std::vector<std::uint32_t>(Items,
                                      Items + xcb_get_property_value_length(Reply.get()) / 4);
}

std::optional<std::vector<std::uint32_t>> Property32(xcb_connection_t* C, xcb_window_t Window,
                                                     xcb_atom_t Name, xcb_atom_t Type)
{
    return Property32(C, AskProperty32(C, Window, Name, Type), Type);
}

xcb_get_property_cookie_t AskExtentsProperty(xcb_connection_t* C, xcb_window_t Window)
{
    return AskProperty32(C, Window, Atom(C, TAtom::FrameExtents), XCB_ATOM_CARDINAL);
}

// The frame the window manager has put (or will put) around the window: left, right, top,
// bottom, as _NET_FRAME_EXTENTS holds them.
std::optional<QMargins> FrameExtents(xcb_connection_t* C, xcb_get_property_cookie_t Cookie)
{
    const auto Extents = Property32(C, Cookie, XCB_ATOM_CARDINAL);
    if (!Extents || Extents->size() != 4)
        return std::nullopt;
    const auto Pixels = [&Extents](std::size_t K) { return static_cast<int>((*Extents)[K]); };
    return QMargins(Pixels(0), Pixels(2), Pixels(1), Pixels(3));
}

std::optional<QMargins> FrameExtents(xcb_connection_t* C, xcb_window_t Window)
{
    return FrameExtents(C, AskExtentsProperty(C, Window));
}

std::optional<QRect> Geometry(xcb_connection_t* C, xcb_get_geometry_cookie_t Cookie)
{
    const TReply<xcb_get_geometry_reply_t> Reply(xcb_get_geometry_reply(C, Cookie, nullptr));
    if (!Reply)
        return std::nullopt;
    const int Border = Reply->border_width;
    return QRect(Reply->x, Reply->y, Reply->width + 2 * Border, Reply->height + 2 * Border);
}

std::optional<QRect> Geometry(xcb_connection_t* C, xcb_window_t Window)
{
    return Geometry(C, xcb_get_geometry(C, Window));
}

// The questions for a window's place on the screen: its size and where its origin is.
struct TOnScreenQuestion
{
    xcb_get_geometry_cookie_t Area;
    xcb_translate_coordinates_cookie_t Origin;
};

TOnScreenQuestion AskOnScreen(xcb_connection_t* C, xcb_window_t Window)
{
    return {xcb_get_geometry(C, Window), xcb_translate_coordinates(C, Window, Root(C), 0, 0)};
}

std::optional<QRect> OnScreen(xcb_connection_t* C, const TOnScreenQuestion& Question)
{
    const auto Area = Geometry(C, Question.Area);
    const TReply<xcb_translate_coordinates_reply_t> Origin(
        xcb_translate_coordinates_reply(C, Question.Origin, nullptr));
    if (!Area || !Origin)
        return std::nullopt;
    return QRect(QPoint(Origin->dst_x, Origin->dst_y), Area->size());
}

std::optional<QRect> OnScreen(xcb_connection_t* C, xcb_window_t Window)
{
    return OnScreen(C, AskOnScreen(C, Window));
}

// The window manager's frame window around Window: its ancestor that is a child of the root,
// Tree being the question for Window's own parent.
xcb_window_t FrameWindow(xcb_connection_t* C, xcb_window_t Window, xcb_query_tree_cookie_t Tree)
{
    for (;;) {
        const TReply<xcb_query_tree_reply_t> Reply(xcb_query_tree_reply(C, Tree, nullptr));
        if (!Reply || Reply->parent == Reply->root || Reply->parent == XCB_WINDOW_NONE)
            return Window;
        Window = Reply->parent;
        Tree = xcb_query_tree(C, Window);
    }
}

xcb_window_t FrameWindow(xcb_connection_t* C, xcb_window_t Window)
{
    return FrameWindow(C, Window, xcb_query_tree(C, Window));
}

void SendToRoot(xcb_connection_t* C, xcb_window_t Window, xcb_atom_t Type,
                const std::array<std::uint32_t, 5>& Data = {})
{
    xcb_client_message_event_t Message{};
    Message.response_type = XCB_CLIENT_MESSAGE;
    Message.format = 32;
    Message.window = Window;
    Message.type = Type;
    std::copy(Data.begin(), Data.end(), Message.data.data32);
    xcb_send_event(C, 0, Root(C),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&Message));
}

// The window manager's larger states: full screen, and maximised either way.
std::array<xcb_atom_t, 3> LargerStates(xcb_connection_t* C)
{
    return {Atom(C, TAtom::WmStateFullScreen), Atom(C, TAtom::WmStateMaximisedVertically),
            Atom(C, TAtom::WmStateMaximisedHorizontally)};
}

xcb_get_property_cookie_t AskStatesProperty(xcb_connection_t* C, xcb_window_t Window)
{
    return AskProperty32(C, Window, Atom(C, TAtom::WmState), XCB_ATOM_ATOM);
}

bool InALargerState(xcb_connection_t* C, xcb_get_property_cookie_t States32)
{
    const auto States = Property32(C, States32, XCB_ATOM_ATOM);
    if (!States)
        return false;
    const auto Larger = LargerStates(C);
    return std::any_of(States->begin(), States->end(), [&Larger](std::uint32_t State) {
        return std::find(Larger.begin(), Larger.end(), State) != Larger.end();
    });
}

void Move(xcb_connection_t* C, xcb_window_t Window, QPoint Position)
{
    const std::array<std::uint32_t, 2> Values = {static_cast<std::uint32_t>(Position.x()),
                                                 static_cast<std::uint32_t>(Position.y())};
    xcb_configure_window(C, Window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, Values.data());
}

// How long a window manager that neither answers nor passes a move on (one that hangs) is given.
constexpr auto LongestAnswer = std::chrono::milliseconds(500);

// What the window manager said about the frame it will put around the unmapped window, asked
// for by _NET_REQUEST_FRAME_EXTENTS (which i3 answers without listing it). Some answer only once
// the window is mapped (fluxbox), some never (kwin). The window is moved to Probe just after the
// question: a window manager handles the two in turn, so one that has passed the move on
// without answering has no answer to give before mapping, and nothing more is waited for. One
// that has done neither in time is busy (or hangs), and is not waited for. Client is the
// window's size on the server when it was last looked at.
struct TAnswer
{
    std::optional<QMargins> Extents;
    std::optional<QSize> Client;
};

TAnswer AskFrameExtents(xcb_connection_t* C, xcb_window_t Window, QPoint Probe)
{
    const auto Before = Geometry(C, Window);
    if (!Before)
        return {};
    if (Before->topLeft() == Probe)
        Probe += QPoint(1, 0);
    SendToRoot(C, Window, Atom(C, TAtom::RequestFrameExtents));
    Move(C, Window, Probe);
    TAnswer Answer{std::nullopt, Before->size()};
    const auto Deadline = std::chrono::steady_clock::now() + LongestAnswer;
    while (std::chrono::steady_clock::now() < Deadline) {
        // The place and then the frame in one round trip: the server answers in turn, so the
        // frame of a window seen moved was asked for after the move had been passed on.
        const xcb_get_geometry_cookie_t Place = xcb_get_geometry(C, Window);
        const xcb_get_property_cookie_t Frame = AskExtentsProperty(C, Window);
        const auto Now = Geometry(C, Place);
        Answer.Extents = FrameExtents(C, Frame);
        if (Now)
            Answer.Client = Now->size();
        if (Answer.Extents || !Now || Now->topLeft() == Probe)
            return Answer;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return Answer;
}

// ICCCM's window gravities: where the window manager puts the frame for a requested client
// position.
enum TGravity : std::uint32_t
{
    FrameTopLeft = 1,   // NorthWestGravity: the position is the frame's top-left corner
    FrameCentre = 5,    // CenterGravity: the frame's centre is the client area's centre
    ClientTopLeft = 10, // StaticGravity: the position is the client area's (Qt's choice)
};

struct TPlacement
{
    QPoint Position;
    TGravity Gravity;
};

// Where the frame goes: its top-left corner where its size is known, else its centre where
// the client area's centre goes (window managers that do not answer the frame's size put the
// frame there themselves). Never left of or above the screen's top-left corner, the root
// window's (0, 0).
TPlacement Centred(QSize Client, const std::optional<QMargins>& Extents, const QRect& Area)
{
    const auto Centre = [&Area](QSize Size, int Least) {
        return QPoint(WindowRules::CentredStart(Area.left(), Area.width(), Size.width(), Least),
                      WindowRules::CentredStart(Area.top(), Area.height(), Size.height(), Least));
    };
    if (Extents)
        return {Centre(Client.grownBy(*Extents), 0), FrameTopLeft};
    const QPoint ClientPosition = Centre(Client, std::numeric_limits<int>::min());
    const QPoint Clamped = Centre(Client, 0);
    if (Clamped != ClientPosition)
        return {Clamped, FrameTopLeft};
    return {ClientPosition, FrameCentre};
}

// WM_NORMAL_HINTS as Qt wrote them, with this position (program- and user-specified) and
// gravity.
void SetPositionHints(xcb_connection_t* C, xcb_window_t Window, QPoint Position, TGravity Gravity)
{
    enum : std::uint32_t
    {
        UserPosition = 1,
        ProgramPosition = 4,
        BaseSize = 256,
        WindowGravity = 512,
        HintsLength = 18,
    };
    auto Hints = Property32(C, Window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS)
                     .value_or(std::vector<std::uint32_t>{});
    Hints.resize(HintsLength);
    Hints[0] |= UserPosition | ProgramPosition | WindowGravity;
    // At a fractional scale Qt gives a base size of -2 (its zero, scaled and rounded), from which
    // kwin takes a pixel off the fixed size, which Qt then puts back, moving the window.
    if (static_cast<std::int32_t>(Hints[15]) < 0 || static_cast<std::int32_t>(Hints[16]) < 0)
        Hints[0] &= ~BaseSize;
    Hints[1] = static_cast<std::uint32_t>(Position.x());
    Hints[2] = static_cast<std::uint32_t>(Position.y());
    Hints[17] = Gravity;
    xcb_change_property(C, XCB_PROP_MODE_REPLACE, Window, XCB_ATOM_WM_NORMAL_HINTS,
                        XCB_ATOM_WM_SIZE_HINTS, 32, HintsLength, Hints.data());
}

// Asks the window manager to move the window to Place at the client area's size Size, by
// _NET_MOVERESIZE_WINDOW: kwin and xfwm4 keep a configure request's frame on one monitor. The
// size is always given: fluxbox 1.3.5 takes a missing one for the frame's. i3 takes every
// position for the client area's, whatever the gravity.
void MoveResize(xcb_connection_t* C, xcb_window_t Window, const TPlacement& Place, QSize Size)
{
    enum : std::uint32_t
    {
        HasX = 1 << 8,
        HasY = 1 << 9,
        HasWidth = 1 << 10,
        HasHeight = 1 << 11,
        FromApplication = 1 << 12,
    };
    const auto Unsigned = [](int Value) { return static_cast<std::uint32_t>(Value); };
    const std::uint32_t Flags =
        std::uint32_t{Place.Gravity} | HasX | HasY | HasWidth | HasHeight | FromApplication;
    SendToRoot(C, Window, Atom(C, TAtom::MoveResizeWindow),
               {Flags, Unsigned(Place.Position.x()), Unsigned(Place.Position.y()),
                Unsigned(Size.width()), Unsigned(Size.height())});
}

} // namespace

namespace WindowSystem {

bool IsX11()
{
    return Connection() != nullptr;
}

std::optional<QRect> OuterFrame(const QWindow* Window)
{
    xcb_connection_t* C = Connection();
    if (!C)
        return std::nullopt;
    const auto Client = OnScreen(C, Id(Window));
    if (!Client)
        return std::nullopt;
    if (const auto Extents = FrameExtents(C, Id(Window)))
        return Client->marginsAdded(*Extents);
    return OnScreen(C, FrameWindow(C, Id(Window)));
}

QRect Screen()
{
    xcb_connection_t* C = Connection();
    return C ? Geometry(C, Root(C)).value_or(QRect()) : QRect();
}

TCentredMapping::TCentredMapping(QWindow* Window, const QRect& Area) : FWindow(Window)
{
    xcb_connection_t* C = Connection();
    if (!C)
        return;
    const xcb_window_t W = Id(Window);
    // The window manager passes Qt's resize of the unmapped window on before it answers: the
    // size is the server's once it has, Qt's (rounded) until then.
    const QSize Estimate = Window->size() * Window->devicePixelRatio();
    const TAnswer Answer = AskFrameExtents(C, W, Centred(Estimate, std::nullopt, Area).Position);
    const TPlacement Place = Centred(Answer.Client.value_or(Estimate), Answer.Extents, Area);
    Move(C, W, Place.Position);
    xcb_grab_server(C);
    FPosition = Place.Position;
    FGravity = Place.Gravity;
}

// The size hints Qt has written as it mapped the window get the position and gravity, and the
// server is let go.
TCentredMapping::~TCentredMapping()
{
    xcb_connection_t* C = Connection();
    if (!C)
        return;
    SetPositionHints(C, Id(FWindow), FPosition, static_cast<TGravity>(FGravity));
    xcb_ungrab_server(C);
    xcb_flush(C);
}

std::optional<TFramePlace> FramePlace(const QWindow* Window, const QRect& Area)
{
    xcb_connection_t* C = Connection();
    if (!C)
        return std::nullopt;
    const xcb_window_t W = Id(Window);
    const TOnScreenQuestion ClientQuestion = AskOnScreen(C, W);
    const xcb_query_tree_cookie_t Tree = xcb_query_tree(C, W);
    const xcb_get_property_cookie_t Extents32 = AskExtentsProperty(C, W);
    const auto Client = OnScreen(C, ClientQuestion);
    const auto Frame = Geometry(C, FrameWindow(C, W, Tree));
    const auto Extents = FrameExtents(C, Extents32);
    // The frame window may be larger than the frame it reports (metacity's invisible borders
    // to resize by), never smaller once it is there.
    const auto Holds = [](QSize Outer, QSize Inner) {
        return Outer.width() >= Inner.width() && Outer.height() >= Inner.height();
    };
    if (!Client || !Extents || !Frame || !Holds(Frame->size(), Client->size().grownBy(*Extents)))
        return std::nullopt;
    return TFramePlace{Client->topLeft() - QPoint(Extents->left(), Extents->top()),
                       Centred(Client->size(), Extents, Area).Position};
}

void MoveFrame(QWindow* Window, QPoint TopLeft)
{
    xcb_connection_t* C = Connection();
    if (!C)
        return;
    if (const auto Client = OnScreen(C, Id(Window)))
        MoveResize(C, Id(Window), {TopLeft, FrameTopLeft}, Client->size());
    xcb_flush(C);
}

void UseFrameGravity(QWindow* Window)
{
    xcb_connection_t* C = Connection();
    if (!C)
        return;
    if (const auto Frame = OuterFrame(Window))
        SetPositionHints(C, Id(Window), Frame->topLeft(), FrameTopLeft);
    xcb_flush(C);
}

bool IsFrameChange(const QByteArray& EventType, const void* Message, const QWindow* Window)
{
    xcb_connection_t* C = Connection();
    if (!C || EventType != "xcb_generic_event_t")
        return false;
    constexpr std::uint8_t SentByClient = 0x80;
    const auto* Event = static_cast<const xcb_generic_event_t*>(Message);
    if ((Event->response_type & ~SentByClient) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto* Change = static_cast<const xcb_property_notify_event_t*>(Message);
    return Change->window == Id(Window) && Change->atom == Atom(C, TAtom::FrameExtents);
}

std::optional<TPlace> Place(const QWindow* Window)
{
    xcb_connection_t* C = Connection();
    if (!C)
        return std::nullopt;
    // Every question about the window goes out before any answer is awaited: one round trip for
    // them all, and one more for the frame's size (one more for each frame within a frame).
    const xcb_window_t W = Id(Window);
    const TOnScreenQuestion ClientQuestion = AskOnScreen(C, W);
    const xcb_query_tree_cookie_t Tree = xcb_query_tree(C, W);
    const xcb_get_property_cookie_t Extents32 = AskExtentsProperty(C, W);
    const xcb_get_property_cookie_t States32 = AskStatesProperty(C, W);
    const auto Client = OnScreen(C, ClientQuestion);
    const auto Frame = Geometry(C, FrameWindow(C, W, Tree));
    const auto Extents = FrameExtents(C, Extents32);
    const bool Larger = InALargerState(C, States32);
    if (!Client || !Frame)
        return std::nullopt;
    return WindowSystem::TPlace{
        *Client, Frame->size() == Client->size().grownBy(Extents.value_or(QMargins())), Larger};
}

void PlaceClientArea(QWindow* Window, const QRect& Client)
{
    xcb_connection_t* C = Connection();
    if (!C)
        return;
    MoveResize(C, Id(Window), {Client.topLeft(), ClientTopLeft}, Client.size());
    xcb_flush(C);
}

void LeaveLargerStates(QWindow* Window)
{
    xcb_connection_t* C = Connection();
    if (!C)
        return;
    enum : std::uint32_t
    {
        Remove = 0,
        FromApplication = 1,
    };
    const auto Larger = LargerStates(C);
    const xcb_atom_t State = Atom(C, TAtom::WmState);
    SendToRoot(C, Id(Window), State, {Remove, Larger[0], 0, FromApplication, 0});
    SendToRoot(C, Id(Window), State, {Remove, Larger[1], Larger[2], FromApplication, 0});
    xcb_flush(C);
}

void AllowOnlyMoveAndClose(QWindow* Window, bool Minimise)
{
    xcb_connection_t* C = Connection();
    if (!C)
        return;
    enum : std::uint32_t
    {
        HintFunctions = 1,
        HintDecorations = 2,
        FunctionMove = 4,
        FunctionMinimise = 8,
        FunctionClose = 32,
        DecorBorder = 2,
        DecorTitle = 8,
        DecorMenu = 16,
        DecorMinimise = 32,
    };
    const std::uint32_t Hints[5] = {
        HintFunctions | HintDecorations,
        FunctionMove | FunctionClose | (Minimise ? FunctionMinimise : 0u),
        DecorBorder | DecorTitle | DecorMenu | (Minimise ? DecorMinimise : 0u),
        0,
        0,
    };
    const xcb_atom_t Motif = Atom(C, TAtom::MotifWmHints);
    xcb_change_property(C, XCB_PROP_MODE_REPLACE, Id(Window), Motif, Motif, 32, 5, Hints);
    xcb_flush(C);
}

void SetLegacyName(QWindow* Window)
{
    xcb_connection_t* C = Connection();
    if (!C)
        return;
    const WindowRules::TLegacyText Text = WindowRules::LegacyText(Window->title().toStdU32String());
    const xcb_atom_t Type =
        Text.Compound ? Atom(C, TAtom::CompoundText) : xcb_atom_t{XCB_ATOM_STRING};
    const auto Length = static_cast<std::uint32_t>(Text.Bytes.size());
    xcb_change_property(C, XCB_PROP_MODE_REPLACE, Id(Window), XCB_ATOM_WM_NAME, Type, 8, Length,
                        Text.Bytes.data());
    xcb_change_property(C, XCB_PROP_MODE_REPLACE, Id(Window), XCB_ATOM_WM_ICON_NAME, Type, 8,
                        Length, Text.Bytes.data());
    const QByteArray Utf8 = Window->title().toUtf8();
    xcb_change_property(C, XCB_PROP_MODE_REPLACE, Id(Window), Atom(C, TAtom::WmIconName),
                        Atom(C, TAtom::Utf8String), 8, static_cast<std::uint32_t>(Utf8.size()),
                        Utf8.constData());
    xcb_flush(C);
}

void SetEmptyName(QWindow* Window)
{
    xcb_connection_t* C = Connection();
    if (!C)
        return;
    xcb_change_property(C, XCB_PROP_MODE_REPLACE, Id(Window), Atom(C, TAtom::WmName),
                        Atom(C, TAtom::Utf8String), 8, 0, "");
    xcb_change_property(C, XCB_PROP_MODE_REPLACE, Id(Window), XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        0, "");
    xcb_flush(C);
}

} // namespace WindowSystem
