// Starts a program on the X display, waits for its window's first full paint, types the keys it
// is given, and then presses a button again and again through the XTEST extension: a click on it,
// or Enter while it has the focus. For each press it prints the microseconds from sending the
// press until the DAMAGE extension reports the first drawing that touches the result's rectangle,
// then waits for the window to be quiet before the next press. Rectangles are given in the
// window's design pixels and scaled by the window's width over the design width. Run it on a bare
// X server (no window manager reparents the window).
//
// Usage: press_to_result [--enter] [--keys KEY,KEY,...] [--presses N] --design-width W
//                        --button X,Y,W,H --result X,Y,W,H PROGRAM [ARGUMENT...]
// KEY is a character (a digit, a letter, '-') or one of Tab, Down, Return, space.

#include "xwindows.h"

#include <xcb/xtest.h>

#include <poll.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

struct TRect
{
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
};

struct TOptions
{
    bool Enter = false;
    std::vector<std::string> Keys;
    int Presses = 20;
    int DesignWidth = 0;
    TRect Button;
    TRect Result;
    char** Program = nullptr;
};

TRect ParseRect(const char* Text)
{
    TRect R;
    if (std::sscanf(Text, "%d,%d,%d,%d", &R.X, &R.Y, &R.Width, &R.Height) != 4)
        Fail("a rectangle is X,Y,W,H");
    return R;
}

std::vector<std::string> SplitKeys(std::string_view Text)
{
    std::vector<std::string> Keys;
    while (!Text.empty()) {
        const std::size_t Comma = Text.find(',');
        Keys.emplace_back(Text.substr(0, Comma));
        Text.remove_prefix(Comma == std::string_view::npos ? Text.size() : Comma + 1);
    }
    return Keys;
}

TOptions ParseOptions(int Argc, char** Argv)
{
    TOptions O;
    int I = 1;
    for (; I < Argc && Argv[I][0] == '-'; ++I) {
        const std::string_view Name = Argv[I];
        if (Name == "--enter") {
            O.Enter = true;
            continue;
        }
        if (I + 1 >= Argc)
            Fail("an option lacks its value");
        const char* Value = Argv[++I];
        if (Name == "--keys")
            O.Keys = SplitKeys(Value);
        else if (Name == "--presses")
            O.Presses = std::atoi(Value);
        else if (Name == "--design-width")
            O.DesignWidth = std::atoi(Value);
        else if (Name == "--button")
            O.Button = ParseRect(Value);
        else if (Name == "--result")
            O.Result = ParseRect(Value);
        else
            Fail("unknown option");
    }
    if (I >= Argc || O.DesignWidth <= 0 || O.Presses <= 0 || O.Result.Width <= 0)
        Fail("usage: press_to_result [--enter] [--keys KEYS] [--presses N] --design-width W "
             "--button X,Y,W,H --result X,Y,W,H PROGRAM [ARGUMENT...]");
    O.Program = Argv + I;
    return O;
}

xcb_keysym_t KeySym(const std::string& Key)
{
    if (Key == "Tab")
        return 0xff09;
    if (Key == "Down")
        return 0xff54;
    if (Key == "Return")
        return 0xff0d;
    if (Key == "space")
        return 0x20;
    if (Key.size() == 1)
        return static_cast<unsigned char>(Key[0]);
    Fail("unknown key name");
}

// The keycode whose unshifted symbol is Sym.
xcb_keycode_t KeyCode(xcb_connection_t* Connection, xcb_keysym_t Sym)
{
    const xcb_setup_t* Setup = xcb_get_setup(Connection);
    const int Count = Setup->max_keycode - Setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* Map = xcb_get_keyboard_mapping_reply(
        Connection,
        xcb_get_keyboard_mapping(Connection, Setup->min_keycode, static_cast<uint8_t>(Count)),
        nullptr);
    if (!Map)
        Fail("cannot read the keyboard mapping");
    const xcb_keysym_t* Syms = xcb_get_keyboard_mapping_keysyms(Map);
    xcb_keycode_t Code = 0;
    for (int K = 0; K < Count && Code == 0; ++K) {
        if (Syms[K * Map->keysyms_per_keycode] == Sym)
            Code = static_cast<xcb_keycode_t>(Setup->min_keycode + K);
    }
    std::free(Map);
    if (Code == 0)
        Fail("a key is not on the keyboard");
    return Code;
}

void Fake(xcb_connection_t* Connection, uint8_t Type, uint8_t Detail, int16_t X = 0, int16_t Y = 0)
{
    xcb_test_fake_input(Connection, Type, Detail, XCB_CURRENT_TIME, XCB_NONE, X, Y, 0);
}

void Tap(xcb_connection_t* Connection, xcb_keycode_t Code)
{
    Fake(Connection, XCB_KEY_PRESS, Code);
    Fake(Connection, XCB_KEY_RELEASE, Code);
    xcb_flush(Connection);
}

TRect Scaled(const TRect& R, double Scale)
{
    return {static_cast<int>(R.X * Scale), static_cast<int>(R.Y * Scale),
            static_cast<int>(R.Width * Scale + 0.999), static_cast<int>(R.Height * Scale + 0.999)};
}

bool Touches(const xcb_rectangle_t& Box, const TRect& R)
{
    return Box.x < R.X + R.Width && R.X < Box.x + Box.width && Box.y < R.Y + R.Height &&
           R.Y < Box.y + Box.height;
}

class TPresser
{
public:
    TPresser(xcb_connection_t* Connection, xcb_window_t Window, uint8_t DamageNotify)
        : FConnection(Connection), FDamageNotify(DamageNotify)
    {
        xcb_get_geometry_reply_t* Geometry =
            xcb_get_geometry_reply(Connection, xcb_get_geometry(Connection, Window), nullptr);
        const xcb_window_t Root = xcb_setup_roots_iterator(xcb_get_setup(Connection)).data->root;
        xcb_translate_coordinates_reply_t* Origin = xcb_translate_coordinates_reply(
            Connection, xcb_translate_coordinates(Connection, Window, Root, 0, 0), nullptr);
        if (!Geometry || !Origin)
            Fail("cannot read the window's geometry");
        FWidth = Geometry->width;
        FLeft = Origin->dst_x;
        FTop = Origin->dst_y;
        std::free(Geometry);
        std::free(Origin);
        // The keyboard focus, as a window manager gives it to a new window.
        xcb_set_input_focus(Connection, XCB_INPUT_FOCUS_POINTER_ROOT, Window, XCB_CURRENT_TIME);
        // Every rectangle drawn is reported as it is drawn; nothing needs subtracting.
        xcb_damage_create(Connection, xcb_generate_id(Connection), Window,
                          XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        xcb_flush(Connection);
    }

    int Width() const { return FWidth; }

    void MovePointerTo(const TRect& R)
    {
        Fake(FConnection, XCB_MOTION_NOTIFY, 0, static_cast<int16_t>(FLeft + R.X + R.Width / 2),
             static_cast<int16_t>(FTop + R.Y + R.Height / 2));
        xcb_flush(FConnection);
    }

    // Handles events until none has come for the given time.
    void WaitForQuiet(std::chrono::milliseconds Quiet)
    {
        pollfd Socket{xcb_get_file_descriptor(FConnection), POLLIN, 0};
        do {
            while (xcb_generic_event_t* Event = xcb_poll_for_event(FConnection))
                std::free(Event);
            if (xcb_connection_has_error(FConnection))
                Fail("lost the connection to the X server");
        } while (poll(&Socket, 1, static_cast<int>(Quiet.count())) > 0);
    }

    // Microseconds from sending the press until the first drawing that touches Result.
    long long Press(bool Enter, xcb_keycode_t Return, const TRect& Result)
    {
        const Clock::time_point Sent = Clock::now();
        if (Enter) {
            Tap(FConnection, Return);
        } else {
            Fake(FConnection, XCB_BUTTON_PRESS, 1);
            Fake(FConnection, XCB_BUTTON_RELEASE, 1);
            xcb_flush(FConnection);
        }
        const Clock::time_point Deadline = Sent + std::chrono::seconds(10);
        pollfd Socket{xcb_get_file_descriptor(FConnection), POLLIN, 0};
        while (Clock::now() < Deadline) {
            while (xcb_generic_event_t* Event = xcb_poll_for_event(FConnection)) {
                const bool Hit =
                    (Event->response_type & 0x7F) == FDamageNotify &&
                    Touches(reinterpret_cast<xcb_damage_notify_event_t*>(Event)->area, Result);
                std::free(Event);
                if (Hit)
                    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() -
                                                                                 Sent)
                        .count();
            }
            if (xcb_connection_has_error(FConnection))
                Fail("lost the connection to the X server");
            poll(&Socket, 1, 50);
        }
        Fail("the result was not drawn within 10 s of the press");
    }

private:
    xcb_connection_t* FConnection;
    uint8_t FDamageNotify;
    int FWidth = 0;
    int FLeft = 0;
    int FTop = 0;
};

} // namespace

int main(int Argc, char* Argv[])
{
    const TOptions Options = ParseOptions(Argc, Argv);
    int Screen = 0;
    xcb_connection_t* Connection = xcb_connect(nullptr, &Screen);
    if (xcb_connection_has_error(Connection))
        Fail("cannot open the display");
    const xcb_query_extension_reply_t* Test = xcb_get_extension_data(Connection, &xcb_test_id);
    if (!Test || !Test->present)
        Fail("the X server has no XTEST extension");
    const xcb_window_t Root = xcb_setup_roots_iterator(xcb_get_setup(Connection)).data->root;
    const uint8_t DamageNotify = InitDamage(Connection);
    TWindows Windows(Connection, DamageNotify);
    WatchNewTopLevels(Connection, Root);

    const pid_t Pid = Start(Connection, Options.Program);
    if (!WaitForFirstPaint(Connection, Windows, Pid)) {
        Stop(Pid);
        Fail("the program painted no window in time");
    }
    TPresser Presser(Connection, Windows.Painted(), DamageNotify);
    const double Scale = static_cast<double>(Presser.Width()) / Options.DesignWidth;
    const TRect Result = Scaled(Options.Result, Scale);
    const xcb_keycode_t Return = KeyCode(Connection, KeySym("Return"));
    Presser.WaitForQuiet(std::chrono::milliseconds(100));
    for (const std::string& Key : Options.Keys) {
        Tap(Connection, KeyCode(Connection, KeySym(Key)));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The pointer rests on the button before the first press, so that its hover look is drawn
    // before any press is timed.
    Presser.MovePointerTo(Scaled(Options.Button, Scale));
    Presser.WaitForQuiet(std::chrono::milliseconds(300));
    for (int I = 0; I < Options.Presses; ++I) {
        std::printf("%lld\n", Presser.Press(Options.Enter, Return, Result));
        Presser.WaitForQuiet(std::chrono::milliseconds(100));
    }
    Stop(Pid);
    xcb_disconnect(Connection);
    return 0;
}
