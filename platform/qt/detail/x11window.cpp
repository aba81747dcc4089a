#include "x11window.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <thread>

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

xcb_atom_t Atom(xcb_connection_t* C, std::string_view Name)
{
    const TReply<xcb_intern_atom_reply_t> Reply(xcb_intern_atom_reply(
        C, xcb_intern_atom(C, 0, static_cast<std::uint16_t>(Name.size()), Name.data()), nullptr));
    return Reply ? Reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_window_t Root(xcb_connection_t* C)
{
    return xcb_setup_roots_iterator(xcb_get_setup(C)).data->root;
}

TReply<xcb_get_property_reply_t> Property(xcb_connection_t* C, xcb_window_t Window, xcb_atom_t Name,
                                          std::uint32_t Length)
{
    return TReply<xcb_get_property_reply_t>(xcb_get_property_reply(
        C, xcb_get_property(C, 0, Window, Name, XCB_ATOM_CARDINAL, 0, Length), nullptr));
}

// Whether the window manager lists Feature in _NET_SUPPORTED.
bool Supported(xcb_connection_t* C, xcb_atom_t Feature)
{
    const TReply<xcb_get_property_reply_t> Reply(xcb_get_property_reply(
        C, xcb_get_property(C, 0, Root(C), Atom(C, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 4096),
        nullptr));
    if (!Reply || Reply->format != 32)
        return false;
    const auto* Atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(Reply.get()));
    const int Count = xcb_get_property_value_length(Reply.get()) / 4;
    for (int K = 0; K < Count; ++K) {
        if (Atoms[K] == Feature)
            return true;
    }
    return false;
}

void SendToRoot(xcb_connection_t* C, xcb_window_t Window, xcb_atom_t Type)
{
    xcb_client_message_event_t Message{};
    Message.response_type = XCB_CLIENT_MESSAGE;
    Message.format = 32;
    Message.window = Window;
    Message.type = Type;
    xcb_send_event(C, 0, Root(C),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&Message));
    xcb_flush(C);
}

// The window manager answers within a few round trips; one that does not is not waited for.
constexpr auto ExtentsWait = std::chrono::milliseconds(500);

} // namespace

namespace X11Window {

QMargins RequestFrameExtents(QWindow* Window)
{
    xcb_connection_t* C = Connection();
    if (!C)
        return {};
    const xcb_atom_t Extents = Atom(C, "_NET_FRAME_EXTENTS");
    const xcb_atom_t Request = Atom(C, "_NET_REQUEST_FRAME_EXTENTS");
    if (!Supported(C, Request))
        return {};
    const auto Id = static_cast<xcb_window_t>(Window->winId());
    SendToRoot(C, Id, Request);
    const auto Deadline = std::chrono::steady_clock::now() + ExtentsWait;
    while (std::chrono::steady_clock::now() < Deadline) {
        const auto Reply = Property(C, Id, Extents, 4);
        if (Reply && Reply->format == 32 && xcb_get_property_value_length(Reply.get()) == 16) {
            const auto* V = static_cast<const std::uint32_t*>(xcb_get_property_value(Reply.get()));
            const qreal Ratio = Window->devicePixelRatio();
            const auto Logical = [Ratio](std::uint32_t Pixels) {
                return qRound(static_cast<qreal>(Pixels) / Ratio);
            };
            // _NET_FRAME_EXTENTS holds left, right, top, bottom.
            return {Logical(V[0]), Logical(V[2]), Logical(V[1]), Logical(V[3])};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return {};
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
    const xcb_atom_t Motif = Atom(C, "_MOTIF_WM_HINTS");
    xcb_change_property(C, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(Window->winId()), Motif,
                        Motif, 32, 5, Hints);
    xcb_flush(C);
}

void SetEmptyName(QWindow* Window)
{
    xcb_connection_t* C = Connection();
    if (!C)
        return;
    const auto Id = static_cast<xcb_window_t>(Window->winId());
    xcb_change_property(C, XCB_PROP_MODE_REPLACE, Id, Atom(C, "_NET_WM_NAME"),
                        Atom(C, "UTF8_STRING"), 8, 0, "");
    xcb_change_property(C, XCB_PROP_MODE_REPLACE, Id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, "");
    xcb_flush(C);
}

} // namespace X11Window
