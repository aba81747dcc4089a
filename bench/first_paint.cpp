// Starts a program on the X display and prints how long it took until its top-level window was
// painted in full for the first time, and the program's resident memory once it has settled.
// The window is found from the root window's CreateNotify and MapNotify events, the painting from
// the DAMAGE extension: a damage object on every new top-level reports the bounding box of what has
// been drawn into it, and the frame is complete when that box covers the mapped window. Run it on
// a bare X server (no window manager reparents the window).
//
// Usage: first_paint [--settle MS] PROGRAM [ARGUMENT...]
// Prints "MICROSECONDS KILOBYTES": start to first full paint, VmRSS MS milliseconds later
// (default 500).

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto GiveUpAfter = std::chrono::seconds(20);

[[noreturn]] void Fail(const char* Message)
{
    std::fprintf(stderr, "first_paint: %s\n", Message);
    std::exit(1);
}

// The response type of the DAMAGE extension's notify event.
uint8_t InitDamage(xcb_connection_t* Connection)
{
    const xcb_query_extension_reply_t* Extension =
        xcb_get_extension_data(Connection, &xcb_damage_id);
    if (!Extension || !Extension->present)
        Fail("the X server has no DAMAGE extension");
    // The protocol asks every client to agree on a version before its first damage request.
    std::free(xcb_damage_query_version_reply(
        Connection, xcb_damage_query_version(Connection, XCB_DAMAGE_MAJOR_VERSION, 1), nullptr));
    return static_cast<uint8_t>(Extension->first_event + XCB_DAMAGE_NOTIFY);
}

void WatchNewTopLevels(xcb_connection_t* Connection, xcb_window_t Root)
{
    const uint32_t Mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_generic_error_t* Error = xcb_request_check(
        Connection,
        xcb_change_window_attributes_checked(Connection, Root, XCB_CW_EVENT_MASK, &Mask));
    if (Error)
        Fail("cannot watch the root window");
}

// The program does not inherit the connection.
pid_t Start(xcb_connection_t* Connection, char** Argv)
{
    fcntl(xcb_get_file_descriptor(Connection), F_SETFD, FD_CLOEXEC);
    pid_t Pid = 0;
    if (posix_spawnp(&Pid, Argv[0], nullptr, nullptr, Argv, environ) != 0)
        Fail("cannot start the program");
    return Pid;
}

// Top-level windows of the program: a damage object for each, and whether it is mapped.
class TWindows
{
public:
    TWindows(xcb_connection_t* Connection, uint8_t DamageNotify)
        : FConnection(Connection), FDamageNotify(DamageNotify)
    {
    }

    // True once the event completes the first paint of a mapped window.
    bool Handle(const xcb_generic_event_t& Event)
    {
        const uint8_t Type = Event.response_type & 0x7F;
        if (Type == XCB_CREATE_NOTIFY)
            Created(reinterpret_cast<const xcb_create_notify_event_t&>(Event).window);
        else if (Type == XCB_MAP_NOTIFY)
            FMapped[reinterpret_cast<const xcb_map_notify_event_t&>(Event).window] = true;
        else if (Type == XCB_UNMAP_NOTIFY)
            FMapped[reinterpret_cast<const xcb_unmap_notify_event_t&>(Event).window] = false;
        else if (Type == FDamageNotify)
            return Damaged(reinterpret_cast<const xcb_damage_notify_event_t&>(Event));
        return false;
    }

private:
    // Made when the window is created, the object is in place long before anything can be drawn
    // into the window: drawing into an unmapped window leaves no damage, and once mapped the
    // program waits for its Expose event before it paints.
    void Created(xcb_window_t Window)
    {
        const xcb_damage_damage_t Damage = xcb_generate_id(FConnection);
        xcb_damage_create(FConnection, Damage, Window, XCB_DAMAGE_REPORT_LEVEL_BOUNDING_BOX);
        xcb_flush(FConnection);
    }

    bool Damaged(const xcb_damage_notify_event_t& Event)
    {
        if (!FMapped[Event.drawable]) {
            xcb_damage_subtract(FConnection, Event.damage, XCB_NONE, XCB_NONE);
            xcb_flush(FConnection);
            return false;
        }
        const xcb_rectangle_t& Box = Event.area;
        return Box.x <= 0 && Box.y <= 0 && Box.x + Box.width >= Event.geometry.width &&
               Box.y + Box.height >= Event.geometry.height;
    }

    xcb_connection_t* FConnection;
    uint8_t FDamageNotify;
    std::map<xcb_window_t, bool> FMapped;
};

bool HasExited(pid_t Pid)
{
    int Status = 0;
    return waitpid(Pid, &Status, WNOHANG) == Pid;
}

// Handles events until the first full paint; its time, or none when nothing was painted in time.
std::optional<Clock::time_point> WaitForFirstPaint(xcb_connection_t* Connection, TWindows& Windows,
                                                   pid_t Pid)
{
    const Clock::time_point Deadline = Clock::now() + GiveUpAfter;
    pollfd Socket{xcb_get_file_descriptor(Connection), POLLIN, 0};
    while (Clock::now() < Deadline) {
        while (xcb_generic_event_t* Event = xcb_poll_for_event(Connection)) {
            const bool Painted = Windows.Handle(*Event);
            std::free(Event);
            if (Painted)
                return Clock::now();
        }
        if (xcb_connection_has_error(Connection))
            Fail("lost the connection to the X server");
        if (HasExited(Pid))
            Fail("the program ended before its window was painted");
        poll(&Socket, 1, 50);
    }
    return std::nullopt;
}

long ResidentKilobytes(pid_t Pid)
{
    std::ifstream Status("/proc/" + std::to_string(Pid) + "/status");
    for (std::string Line; std::getline(Status, Line);) {
        if (Line.rfind("VmRSS:", 0) == 0)
            return std::strtol(Line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

void Stop(pid_t Pid)
{
    kill(Pid, SIGTERM);
    int Status = 0;
    waitpid(Pid, &Status, 0);
}

} // namespace

int main(int Argc, char* Argv[])
{
    int First = 1;
    long SettleMs = 500;
    if (Argc > 2 && std::strcmp(Argv[1], "--settle") == 0) {
        SettleMs = std::strtol(Argv[2], nullptr, 10);
        First = 3;
    }
    if (First >= Argc) {
        std::fprintf(stderr, "usage: %s [--settle MS] PROGRAM [ARGUMENT...]\n", Argv[0]);
        return 2;
    }
    int Screen = 0;
    xcb_connection_t* Connection = xcb_connect(nullptr, &Screen);
    if (xcb_connection_has_error(Connection))
        Fail("cannot open the display");
    const xcb_window_t Root = xcb_setup_roots_iterator(xcb_get_setup(Connection)).data->root;
    TWindows Windows(Connection, InitDamage(Connection));
    WatchNewTopLevels(Connection, Root);

    const Clock::time_point Started = Clock::now();
    const pid_t Pid = Start(Connection, Argv + First);
    const std::optional<Clock::time_point> Painted = WaitForFirstPaint(Connection, Windows, Pid);
    if (!Painted) {
        Stop(Pid);
        Fail("the program painted no window in time");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(SettleMs));
    const long Resident = ResidentKilobytes(Pid);
    Stop(Pid);
    xcb_disconnect(Connection);
    const auto Elapsed = std::chrono::duration_cast<std::chrono::microseconds>(*Painted - Started);
    std::printf("%lld %ld\n", static_cast<long long>(Elapsed.count()), Resident);
    return 0;
}
