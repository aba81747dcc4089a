#pragma once

// What first_paint and press_to_result share: starting a program on the X display and seeing its
// top-level windows drawn, through the root window's CreateNotify and MapNotify events and the
// DAMAGE extension. Run them on a bare X server (no window manager reparents the window).

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>

using Clock = std::chrono::steady_clock;

[[noreturn]] void Fail(const char* Message);

// The response type of the DAMAGE extension's notify event.
uint8_t InitDamage(xcb_connection_t* Connection);

void WatchNewTopLevels(xcb_connection_t* Connection, xcb_window_t Root);

// Starts the program; it does not inherit the connection.
pid_t Start(xcb_connection_t* Connection, char** Argv);

bool HasExited(pid_t Pid);

// Ends the program and waits for it.
void Stop(pid_t Pid);

// Top-level windows of the program: a damage object for each, and whether it is mapped.
class TWindows
{
public:
    TWindows(xcb_connection_t* Connection, uint8_t DamageNotify)
        : FConnection(Connection), FDamageNotify(DamageNotify)
    {
    }

    // True once the event completes the first paint of a mapped window.
    bool Handle(const xcb_generic_event_t& Event);

    // The window whose first paint Handle reported last.
    xcb_window_t Painted() const { return FPainted; }

private:
    void Created(xcb_window_t Window);
    bool Damaged(const xcb_damage_notify_event_t& Event);

    xcb_connection_t* FConnection;
    uint8_t FDamageNotify;
    std::map<xcb_window_t, bool> FMapped;
    xcb_window_t FPainted = XCB_NONE;
};

// Handles events until the first full paint; its time, or none when nothing was painted in time.
std::optional<Clock::time_point> WaitForFirstPaint(xcb_connection_t* Connection, TWindows& Windows,
                                                   pid_t Pid);
