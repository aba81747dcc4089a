#pragma once

// The session bus, connected to in the background while the window is being built.

#include <future>

// Qt's accessibility bridge (X11 and Wayland) connects to the session bus the first time a
// widget reports a change, which is while the window is being built, and waits until the bus has
// answered (or, without one, until the attempt to start one has failed). Asked for here as the
// application starts, the connection is made while the window is built; the bridge then finds
// it. The object waits for the connection, if it is still being made, when it is destroyed,
// before the Qt application is.
class TSessionBusConnection
{
public:
    TSessionBusConnection();
    ~TSessionBusConnection();
    TSessionBusConnection(const TSessionBusConnection&) = delete;
    TSessionBusConnection& operator=(const TSessionBusConnection&) = delete;

private:
    std::future<void> FConnected;
};
