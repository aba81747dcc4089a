#pragma once

// GoogleTest on a thread of its own, the user at the keyboard, while the program's thread runs
// Qt's event loop as the program does: a modal box's exec() then blocks only the window, and the
// tests go on reading and pressing keys while it is open.

#include <functional>

// Runs every test on a worker thread while this thread runs the application's event loop, and
// returns their status once they have ended.
int RunTestsBesideTheEventLoop();

// Hands Input to the event loop and returns at once: it may open a modal box and not end for a
// while, and later calls are handled meanwhile by the box's own loop.
void InputOnGuiThread(std::function<void()> Input);

// Runs Reading in the event loop, after everything handed to it before, and waits for it.
void OnGuiThread(const std::function<void()>& Reading);

template <class TReading> auto ReadOnGuiThread(const TReading& Reading)
{
    decltype(Reading()) Value{};
    OnGuiThread([&] { Value = Reading(); });
    return Value;
}
