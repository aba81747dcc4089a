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

#include "xwatch.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

namespace {

long ResidentKilobytes(pid_t Pid)
{
    std::ifstream Status("/proc/" + std::to_string(Pid) + "/status");
    for (std::string Line; std::getline(Status, Line);) {
        if (Line.rfind("VmRSS:", 0) == 0)
            return std::strtol(Line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

} // namespace

int main(int Argc, char* Argv[])
{
    using namespace XWatch;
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
        Fail("first_paint", "cannot open the display");
    const xcb_window_t Root = xcb_setup_roots_iterator(xcb_get_setup(Connection)).data->root;
    TTopLevels Windows(Connection, InitDamage(Connection));
    WatchNewTopLevels(Connection, Root);

    const Clock::time_point Started = Clock::now();
    const pid_t Pid = Start(Connection, Argv + First);
    const std::optional<TFirstPaint> Painted =
        WaitForFirstPaint(Connection, Windows, Pid, std::chrono::seconds(20));
    if (!Painted) {
        Stop(Pid);
        Fail("first_paint", "the program painted no window in time");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(SettleMs));
    const long Resident = ResidentKilobytes(Pid);
    Stop(Pid);
    xcb_disconnect(Connection);
    const auto Elapsed =
        std::chrono::duration_cast<std::chrono::microseconds>(Painted->Time - Started);
    std::printf("%lld %ld\n", static_cast<long long>(Elapsed.count()), Resident);
    return 0;
}
