/*
 * Starts a program as a child process and watches, over one X connection, for the first top-level
 * window painted in full. InitDamage runs before any damage object is made, and the event type it
 * returns is what TTopLevels compares events with. WatchNewTopLevels belongs before Start, or a
 * window created early goes unseen. WaitForFirstPaint then feeds each event to TTopLevels::Handle,
 * which follows a window from creation through mapping to a damage report that covers it.
 */
#include "xwatch.h"

#include <xcb/damage.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

extern char** environ;

namespace XWatch {

void Fail(const char* Program, const char* Message)
{
    std::fprintf(stderr, "%s: %s\n", Program, Message);
    std::exit(1);
}

uint8_t InitDamage(xcb_connection_t* Connection)
{
    const xcb_query_extension_reply_t* Extension =
        xcb_get_extension_data(Connection, &xcb_damage_id);
    if (!Extension || !Extension->present)
        Fail("xwatch", "the X server has no DAMAGE extension");
    // The protocol asks every client to agree on a version before its first damage request.
    std::free(xcb_damage_query_version_reply(
        Connection, xcb_damage_query_version(Connection, XCB_DAMAGE_MAJOR_VERSION, 1), nullptr));
    // The server assigns extension event numbers at run time, so the type is an offset from
    // first_event.
    return static_cast<uint8_t>(Extension->first_event + XCB_DAMAGE_NOTIFY);
}

void WatchNewTopLevels(xcb_connection_t* Connection, xcb_window_t Root)
{
    const uint32_t Mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // The check waits for the server's answer, so the mask is in force on return.
    xcb_generic_error_t* Error = xcb_request_check(
        Connection,
        xcb_change_window_attributes_checked(Connection, Root, XCB_CW_EVENT_MASK, &Mask));
    if (Error)
        Fail("xwatch", "cannot watch the root window");
}

pid_t Start(xcb_connection_t* Connection, char** Argv)
{
    fcntl(xcb_get_file_descriptor(Connection), F_SETFD, FD_CLOEXEC);
    pid_t Pid = 0;
    if (posix_spawnp(&Pid, Argv[0], nullptr, nullptr, Argv, environ) != 0)
        Fail("xwatch", "cannot start the program");
    return Pid;
}

bool HasExited(pid_t Pid)
{
    int Status = 0;
    // WNOHANG gives 0 while the child runs. A true result also reaps it, so a later call returns
    // false.
    return waitpid(Pid, &Status, WNOHANG) == Pid;
}

void Stop(pid_t Pid)
{
    kill(Pid, SIGTERM);
    int Status = 0;
    waitpid(Pid, &Status, 0);
}

xcb_window_t TTopLevels::Handle(const xcb_generic_event_t& Event)
{
    // The top bit only marks events sent by another client.
    const uint8_t Type = Event.response_type & 0x7F;
    if (Type == XCB_CREATE_NOTIFY)
        Created(reinterpret_cast<const xcb_create_notify_event_t&>(Event).window);
    else if (Type == XCB_MAP_NOTIFY)
        FMapped[reinterpret_cast<const xcb_map_notify_event_t&>(Event).window] = true;
    else if (Type == XCB_UNMAP_NOTIFY)
        FMapped[reinterpret_cast<const xcb_unmap_notify_event_t&>(Event).window] = false;
    else if (Type == FDamageNotify && Damaged(Event))
        return reinterpret_cast<const xcb_damage_notify_event_t&>(Event).drawable;
    return XCB_NONE;
}

// Made when the window is created, the object is in place long before anything can be drawn
// into the window: drawing into an unmapped window leaves no damage, and once mapped the
// program waits for its Expose event before it paints.
void TTopLevels::Created(xcb_window_t Window)
{
    const xcb_damage_damage_t Damage = xcb_generate_id(FConnection);
    // At this level damage accumulates and is reported whenever its bounding box grows, so a
    // window painted in two halves still ends with one box over the whole.
    xcb_damage_create(FConnection, Damage, Window, XCB_DAMAGE_REPORT_LEVEL_BOUNDING_BOX);
    xcb_flush(FConnection);
}

bool TTopLevels::Damaged(const xcb_generic_event_t& Generic)
{
    const auto& Event = reinterpret_cast<const xcb_damage_notify_event_t&>(Generic);
    if (!FMapped[Event.drawable]) {
        // Emptying the damage makes the box start afresh once the window is mapped.
        xcb_damage_subtract(FConnection, Event.damage, XCB_NONE, XCB_NONE);
        xcb_flush(FConnection);
        return false;
    }
    const xcb_rectangle_t& Box = Event.area;
    // For a 406 by 239 window, a box from 0,0 of 406 by 238 is not yet a full paint.
    return Box.x <= 0 && Box.y <= 0 && Box.x + Box.width >= Event.geometry.width &&
           Box.y + Box.height >= Event.geometry.height;
}

std::optional<TFirstPaint> WaitForFirstPaint(xcb_connection_t* Connection, TTopLevels& Windows,
                                             pid_t Pid, Clock::duration Timeout)
{
    const Clock::time_point Deadline = Clock::now() + Timeout;
    pollfd Socket{xcb_get_file_descriptor(Connection), POLLIN, 0};
    while (Clock::now() < Deadline) {
        // Events xcb has already read no longer make the socket readable, so the queue is drained
        // before poll.
        while (xcb_generic_event_t* Event = xcb_poll_for_event(Connection)) {
            const xcb_window_t Painted = Windows.Handle(*Event);
            std::free(Event);
            if (Painted != XCB_NONE)
                return TFirstPaint{Painted, Clock::now()};
        }
        if (xcb_connection_has_error(Connection))
            Fail("xwatch", "lost the connection to the X server");
        if (HasExited(Pid))
            Fail("xwatch", "the program ended before its window was painted");
        // The 50 ms limit lets the deadline and the child's exit be checked even when no event
        // comes.
        poll(&Socket, 1, 50);
    }
    return std::nullopt;
}

} // namespace XWatch
