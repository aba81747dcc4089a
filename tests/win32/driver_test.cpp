// The test driver itself: its search for the program's windows while other windows come and go.

#include "win32windowdriver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

const wchar_t* const ChurnClass = L"NodnokDriverChurn";

// A window of the class stays a moment in its last message, when the system has already taken
// it out of the desktop's order of windows but not yet freed it.
LRESULT CALLBACK ChurnProc(HWND Window, UINT Message, WPARAM W, LPARAM L)
{
    if (Message == WM_NCDESTROY)
        Sleep(1);
    return DefWindowProcW(Window, Message, W, L);
}

HWND NewChurnWindow()
{
    return CreateWindowExW(0, ChurnClass, L"churn", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

} // namespace

// The box closing after Enter, and the last test's program ending, are such windows.
TEST(Driver, FindsAWindowWhileOthersOfItsClassAreBeingDestroyed)
{
    WNDCLASSW Class{};
    Class.lpfnWndProc = ChurnProc;
    Class.hInstance = GetModuleHandleW(nullptr);
    Class.lpszClassName = ChurnClass;
    ASSERT_NE(RegisterClassW(&Class), 0);
    HWND Kept = NewChurnWindow();
    ASSERT_NE(Kept, nullptr);
    std::atomic<bool> Stop = false;
    std::atomic<int> Destroyed = 0;
    std::thread Churn([&] {
        while (!Stop) {
            DestroyWindow(NewChurnWindow());
            ++Destroyed;
        }
    });
    const auto End = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    int Searches = 0;
    while (std::chrono::steady_clock::now() < End) {
        EXPECT_EQ(TopLevelWindow(ChurnClass, [Kept](HWND W) { return W == Kept; }), Kept);
        ++Searches;
    }
    Stop = true;
    Churn.join();
    DestroyWindow(Kept);
    UnregisterClassW(ChurnClass, GetModuleHandleW(nullptr));
    EXPECT_GT(Destroyed, 100) << "too few windows came and went to try the search";
    EXPECT_GT(Searches, 100);
}
