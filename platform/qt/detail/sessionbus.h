#pragma once

// The session bus, connected to on a thread of its own while the window is being built.

#include <thread>

// Qt's accessibility bridge (X11 and Wayland) connects to the session bus the first time a
// widget reports a change, which is while the window is being built, and waits until the bus has
// answered (or, without one, until the attempt to start one has failed). Asked for here as the
// application starts, the connection is made while the window is built; the bridge then finds
// it. The thread is joined when the object is destroyed, before the Qt application is.
class TSessionBusConnection
{
public:
    TSessionBusConnection();

private:
    std::jthread FConnecting;
};
