// Asks an X11 window to close the way a window manager does: a WM_DELETE_WINDOW message.
// Usage: closewindow WINDOW-ID

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s WINDOW-ID\n", argv[0]);
        return 2;
    }
    Display* Connection = XOpenDisplay(nullptr);
    if (!Connection) {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    XEvent Message{};
    Message.xclient.type = ClientMessage;
    // Base 0 accepts the ID in decimal or, with a 0x prefix, in hexadecimal.
    Message.xclient.window = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
    Message.xclient.message_type = XInternAtom(Connection, "WM_PROTOCOLS", False);
    // Format 32 goes with data.l, whose items are longs even where a long has 64 bits.
    Message.xclient.format = 32;
    Message.xclient.data.l[0] =
        static_cast<long>(XInternAtom(Connection, "WM_DELETE_WINDOW", False));
    Message.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server sends the event to the client that created the window.
    XSendEvent(Connection, Message.xclient.window, False, NoEventMask, &Message);
    // Closing the connection also flushes the queued message.
    XCloseDisplay(Connection);
    return 0;
}
