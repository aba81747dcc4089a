// Starts a program on the X display and times presses of a button through the X server: from a
// synthetic click (XTest) on the button, and from Enter while it has the focus, to the first
// drawing that reaches the area where the result shows, as the DAMAGE extension reports it.
// Before the presses it clicks the fields it is given and types their texts; one click and one
// Enter go unmeasured first. Run it on a bare X server (no window manager).
//
// Usage: press_result [--presses N] [--design WIDTH] [--type X,Y,TEXT]... [--retype TEXT]
//                     --button X,Y --result X,Y,W,H PROGRAM [ARGUMENT...]
// Positions are in the window's pixels, or in design pixels of a window WIDTH wide, scaled by
// the window's width over WIDTH. Prints "click MICROSECONDS" and "enter MICROSECONDS", a line a
// measured press, clicks and Enters taking turns (default N = 10 of each). The keys of
// --retype are typed before every press, for programs that draw nothing new on a second one.

#include "xwatch.h"

#include <xcb/damage.h>
#include <xcb/xtest.h>

#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace XWatch;

constexpr xcb_keysym_t ReturnKey = 0xFF0D;
constexpr xcb_keysym_t ShiftKey = 0xFFE1;

pid_t Started = 0; // the program, ended on failure

[[noreturn]] void Fail(const char* Message)
{
    if (Started != 0)
        Stop(Started);
    XWatch::Fail("press_result", Message);
}

struct TPoint
{
    double X = 0;
    double Y = 0;
};

struct TArea
{
    double X = 0;
    double Y = 0;
    double Width = 0;
    double Height = 0;
};

struct TTyping
{
    TPoint Field;
    std::string Text;
};

struct TOptions
{
    int Presses = 10;
    double DesignWidth = 0;
    std::vector<TTyping> Typings;
    std::string Retype; // typed before every press
    TPoint Button;
    TArea Result;
    char** Program = nullptr;
};

std::vector<double> Numbers(const char* Text, std::size_t Count, const char** Rest = nullptr)
{
    std::vector<double> Values;
    char* End = const_cast<char*>(Text);
    while (Values.size() < Count) {
        Values.push_back(std::strtod(End, &End));
        if (*End == ',')
            ++End;
        else if (Values.size() < Count)
            Fail("a position needs numbers separated by commas");
    }
    if (Rest)
        *Rest = End;
    return Values;
}

TOptions ParseOptions(int Argc, char** Argv)
{
    TOptions Options;
    bool HasButton = false;
    bool HasResult = false;
    int K = 1;
    for (; K + 1 < Argc && Argv[K][0] == '-'; K += 2) {
        const std::string Name = Argv[K];
        const char* Value = Argv[K + 1];
        if (Name == "--presses") {
            Options.Presses = std::atoi(Value);
        } else if (Name == "--design") {
            Options.DesignWidth = std::strtod(Value, nullptr);
        } else if (Name == "--type") {
            const char* Text = nullptr;
            const std::vector<double> P = Numbers(Value, 2, &Text);
            Options.Typings.push_back({{P[0], P[1]}, Text});
        } else if (Name == "--retype") {
            Options.Retype = Value;
        } else if (Name == "--button") {
            const std::vector<double> P = Numbers(Value, 2);
            Options.Button = {P[0], P[1]};
            HasButton = true;
        } else if (Name == "--result") {
            const std::vector<double> A = Numbers(Value, 4);
            Options.Result = {A[0], A[1], A[2], A[3]};
            HasResult = true;
        } else {
            Fail("unknown option");
        }
    }
    if (!HasButton || !HasResult || K >= Argc) {
        std::fprintf(stderr,
                     "usage: press_result [--presses N] [--design WIDTH] [--type X,Y,TEXT]... "
                     "[--retype TEXT] --button X,Y --result X,Y,W,H PROGRAM [ARGUMENT...]\n");
        std::exit(2);
    }
    Options.Program = Argv + K;
    return Options;
}

// Key codes of the keyboard map, and whether a key symbol needs Shift.
class TKeyboard
{
public:
    explicit TKeyboard(xcb_connection_t* Connection) : FConnection(Connection)
    {
        const xcb_setup_t* Setup = xcb_get_setup(Connection);
        FFirst = Setup->min_keycode;
        const auto Count = static_cast<uint8_t>(Setup->max_keycode - Setup->min_keycode + 1);
        xcb_get_keyboard_mapping_reply_t* Reply = xcb_get_keyboard_mapping_reply(
            Connection, xcb_get_keyboard_mapping(Connection, FFirst, Count), nullptr);
        if (!Reply)
            Fail("cannot read the keyboard map");
        FPerCode = Reply->keysyms_per_keycode;
        const xcb_keysym_t* Symbols = xcb_get_keyboard_mapping_keysyms(Reply);
        FSymbols.assign(Symbols, Symbols + xcb_get_keyboard_mapping_keysyms_length(Reply));
        std::free(Reply);
    }

    // Queues a press and a release of the key that gives Symbol.
    void Tap(xcb_keysym_t Symbol)
    {
        for (std::size_t K = 0; K < FSymbols.size(); ++K) {
            const std::size_t Column = K % FPerCode;
            if (FSymbols[K] != Symbol || Column > 1)
                continue;
            const auto Code = static_cast<uint8_t>(FFirst + K / FPerCode);
            if (Column == 1)
                Send(XCB_KEY_PRESS, Find(ShiftKey));
            Send(XCB_KEY_PRESS, Code);
            Send(XCB_KEY_RELEASE, Code);
            if (Column == 1)
                Send(XCB_KEY_RELEASE, Find(ShiftKey));
            return;
        }
        Fail("a character of the text has no key");
    }

private:
    uint8_t Find(xcb_keysym_t Symbol) const
    {
        for (std::size_t K = 0; K < FSymbols.size(); K += FPerCode) {
            if (FSymbols[K] == Symbol)
                return static_cast<uint8_t>(FFirst + K / FPerCode);
        }
        Fail("no key for Shift");
    }

    void Send(uint8_t Type, uint8_t Code)
    {
        xcb_test_fake_input(FConnection, Type, Code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    }

    xcb_connection_t* FConnection;
    uint8_t FFirst = 0;
    std::size_t FPerCode = 1;
    std::vector<xcb_keysym_t> FSymbols;
};

// The program's window as the presses see it: where it stands, its scale, and the drawing
// reported into the result's area.
class TPressedWindow
{
public:
    TPressedWindow(xcb_connection_t* Connection, xcb_window_t Window, uint8_t DamageNotify,
                   const TOptions& Options)
        : FConnection(Connection), FDamageNotify(DamageNotify), FKeyboard(Connection),
          FOptions(Options)
    {
        xcb_get_geometry_reply_t* Geometry =
            xcb_get_geometry_reply(Connection, xcb_get_geometry(Connection, Window), nullptr);
        if (!Geometry)
            Fail("cannot read the window's geometry");
        FLeft = Geometry->x;
        FTop = Geometry->y;
        FScale = Options.DesignWidth > 0 ? Geometry->width / Options.DesignWidth : 1;
        std::free(Geometry);
        FDamage = xcb_generate_id(Connection);
        xcb_damage_create(Connection, FDamage, Window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        xcb_flush(Connection);
    }

    void Type(const TTyping& Typing)
    {
        Click(Typing.Field);
        TypeKeys(Typing.Text);
    }

    // Types the text into whatever has the focus.
    void TypeKeys(const std::string& Text)
    {
        for (char C : Text)
            FKeyboard.Tap(KeySymbol(C));
        xcb_flush(FConnection);
        Settle();
    }

    // Puts the pointer on the button and lets its hover drawing pass.
    void Hover()
    {
        MoveTo(FOptions.Button);
        xcb_flush(FConnection);
        Settle();
    }

    std::chrono::microseconds TimedClick()
    {
        return Timed([this] { PressButton(); });
    }
    std::chrono::microseconds TimedEnter()
    {
        return Timed([this] { FKeyboard.Tap(ReturnKey); });
    }

private:
    // Operators from the keypad, which needs no Shift; any other character its own symbol.
    static xcb_keysym_t KeySymbol(char C)
    {
        switch (C) {
        case '+':
            return 0xFFAB;
        case '*':
            return 0xFFAA;
        default:
            return static_cast<unsigned char>(C);
        }
    }

    void MoveTo(const TPoint& P)
    {
        const auto X = static_cast<int16_t>(FLeft + P.X * FScale);
        const auto Y = static_cast<int16_t>(FTop + P.Y * FScale);
        xcb_test_fake_input(FConnection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, XCB_NONE, X, Y, 0);
    }

    void PressButton()
    {
        xcb_test_fake_input(FConnection, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(FConnection, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0,
                            0);
    }

    void Click(const TPoint& P)
    {
        MoveTo(P);
        PressButton();
        xcb_flush(FConnection);
        Settle();
    }

    template <typename TSend> std::chrono::microseconds Timed(TSend Send)
    {
        Settle();
        Send();
        const Clock::time_point Sent = Clock::now();
        xcb_flush(FConnection);
        const Clock::time_point Drawn = WaitForResult();
        Settle();
        return std::chrono::duration_cast<std::chrono::microseconds>(Drawn - Sent);
    }

    bool InResult(const xcb_rectangle_t& Box) const
    {
        const TArea& R = FOptions.Result;
        return Box.x < (R.X + R.Width) * FScale && Box.x + Box.width > R.X * FScale &&
               Box.y < (R.Y + R.Height) * FScale && Box.y + Box.height > R.Y * FScale;
    }

    // The time of the first drawing in the result's area.
    Clock::time_point WaitForResult()
    {
        const Clock::time_point Deadline = Clock::now() + std::chrono::seconds(5);
        pollfd Socket{xcb_get_file_descriptor(FConnection), POLLIN, 0};
        while (Clock::now() < Deadline) {
            while (xcb_generic_event_t* Event = xcb_poll_for_event(FConnection)) {
                const bool Hit =
                    IsOurDamage(*Event) &&
                    InResult(reinterpret_cast<xcb_damage_notify_event_t*>(Event)->area);
                std::free(Event);
                if (Hit)
                    return Clock::now();
            }
            if (xcb_connection_has_error(FConnection))
                Fail("lost the connection to the X server");
            poll(&Socket, 1, 100);
        }
        Fail("nothing was drawn where the result shows");
    }

    bool IsOurDamage(const xcb_generic_event_t& Event) const
    {
        return (Event.response_type & 0x7F) == FDamageNotify &&
               reinterpret_cast<const xcb_damage_notify_event_t&>(Event).damage == FDamage;
    }

    // Lets the program finish drawing: returns after 50 ms without events (at most a second).
    void Settle()
    {
        const Clock::time_point Deadline = Clock::now() + std::chrono::seconds(1);
        pollfd Socket{xcb_get_file_descriptor(FConnection), POLLIN, 0};
        while (Clock::now() < Deadline) {
            while (xcb_generic_event_t* Event = xcb_poll_for_event(FConnection))
                std::free(Event);
            if (poll(&Socket, 1, 50) == 0)
                return;
        }
    }

    xcb_connection_t* FConnection;
    uint8_t FDamageNotify;
    TKeyboard FKeyboard;
    const TOptions& FOptions;
    xcb_damage_damage_t FDamage = 0;
    int FLeft = 0;
    int FTop = 0;
    double FScale = 1;
};

} // namespace

int main(int Argc, char* Argv[])
{
    const TOptions Options = ParseOptions(Argc, Argv);
    int Screen = 0;
    xcb_connection_t* Connection = xcb_connect(nullptr, &Screen);
    if (xcb_connection_has_error(Connection))
        Fail("cannot open the display");
    const xcb_window_t Root = xcb_setup_roots_iterator(xcb_get_setup(Connection)).data->root;
    const uint8_t DamageNotify = InitDamage(Connection);
    TTopLevels Windows(Connection, DamageNotify);
    WatchNewTopLevels(Connection, Root);

    const pid_t Pid = Start(Connection, Options.Program);
    Started = Pid;
    const std::optional<TFirstPaint> Painted =
        WaitForFirstPaint(Connection, Windows, Pid, std::chrono::seconds(20));
    if (!Painted)
        Fail("the program painted no window in time");
    // Whatever the program still does at start is over before the first press.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    TPressedWindow Window(Connection, Painted->Window, DamageNotify, Options);
    for (const TTyping& Typing : Options.Typings)
        Window.Type(Typing);
    Window.Hover();
    for (int K = -1; K < Options.Presses; ++K) {
        Window.TypeKeys(Options.Retype);
        const std::chrono::microseconds Click = Window.TimedClick();
        Window.TypeKeys(Options.Retype);
        const std::chrono::microseconds Enter = Window.TimedEnter();
        if (K >= 0) // the first of each goes unmeasured
            std::printf("click %lld\nenter %lld\n", static_cast<long long>(Click.count()),
                        static_cast<long long>(Enter.count()));
    }
    Stop(Pid);
    xcb_disconnect(Connection);
    return 0;
}
