#pragma once

// What the X benchmarks share: the DAMAGE extension, starting a program without the benchmark's
// connection, and the first full paint of the top-level windows it maps. Run them on a bare X
// server (no window manager reparents the windows).

#include <xcb/xcb.h>

#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>

namespace XWatch {

using Clock = std::chrono::steady_clock;

[[noreturn]] void Fail(const char* Program, const char* Message);

// The response type of the DAMAGE extension's notify event.
uint8_t InitDamage(xcb_connection_t* Connection);

// Reports windows created and mapped on the root window.
void WatchNewTopLevels(xcb_connection_t* Connection, xcb_window_t Root);

// Starts Argv[0] from the path; the program does not inherit the connection.
pid_t Start(xcb_connection_t* Connection, char** Argv);

bool HasExited(pid_t Pid);

// Ends the program and waits for it.
void Stop(pid_t Pid);

// Top-level windows of the program: a damage object for each, and whether it is mapped.
class TTopLevels
{
public:
    TTopLevels(xcb_connection_t* Connection, uint8_t DamageNotify)
        : FConnection(Connection), FDamageNotify(DamageNotify)
    {
    }

    // The window whose first paint of the whole of it the event completes, else XCB_NONE.
    xcb_window_t Handle(const xcb_generic_event_t& Event);

private:
    void Created(xcb_window_t Window);
    bool Damaged(const xcb_generic_event_t& Event);

    xcb_connection_t* FConnection;
    uint8_t FDamageNotify;
    std::map<xcb_window_t, bool> FMapped;
};

struct TFirstPaint
{
    xcb_window_t Window = XCB_NONE;
    Clock::time_point Time;
};

// Handles events until a top-level window has been painted in full; none after Timeout.
std::optional<TFirstPaint> WaitForFirstPaint(xcb_connection_t* Connection, TTopLevels& Windows,
                                             pid_t Pid, Clock::duration Timeout);

} // namespace XWatch
