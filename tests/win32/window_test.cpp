// The Windows window's tests: the program under test is named on the command line; it is started
// afresh by each test and driven from outside.

#include "windowdriver.h"

#include <gtest/gtest.h>

#include <objbase.h>

#include <cstdio>

int wmain(int Argc, wchar_t** Argv)
{
    testing::InitGoogleTest(&Argc, Argv);
    if (Argc < 2) {
        fputws(L"usage: window_test PROGRAM.exe\n", stderr);
        return 2;
    }
    ProgramPath = Argv[1];
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); // for the accessible objects
    using TSetContext = BOOL(WINAPI*)(HANDLE);
    if (const auto Set = reinterpret_cast<TSetContext>(reinterpret_cast<void (*)()>(
            GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetProcessDpiAwarenessContext"))))
        Set(reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-4))); // read pixels as they are
    const int Status = RUN_ALL_TESTS();
    EndEveryProgram();
    return Status;
}
