#pragma once

// Polling a condition until it holds, as every backend's driver waits on its window.

#include <chrono>
#include <functional>
#include <thread>

// Calls Condition every 10 ms until it holds or Seconds pass; whether it held.
inline bool PollUntil(const std::function<bool()>& Condition, double Seconds)
{
    const auto End = std::chrono::steady_clock::now() + std::chrono::duration<double>(Seconds);
    while (!Condition()) {
        if (std::chrono::steady_clock::now() > End)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}
