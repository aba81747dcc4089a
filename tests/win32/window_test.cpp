// The Windows window's tests: the program under test is named on the command line; it is started
// afresh by each test, and by each row of a scenario's table, and driven from outside.

#include "win32support.h"
#include "win32windowdriver.h"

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
    BecomePerMonitorDpiAware();                        // read pixels as they are
    const int Status = RUN_ALL_TESTS();
    EndEveryProgram();
    // A filter that matches nothing is a mistake in the command, not a pass.
    if (testing::UnitTest::GetInstance()->test_to_run_count() == 0) {
        fputws(L"no test matches the filter\n", stderr);
        return 1;
    }
    return Status;
}
