// Start-up on Windows, a program with windows and no console: the same start-up as main.cpp,
// from the system's entry point. The command line is not read.

#include "startup.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE /*Instance*/, HINSTANCE /*Previous*/, PWSTR /*CommandLine*/,
                    int /*Show*/)
{
    int Argc = 0;
    char* Argv[] = {nullptr};
    return StartUp(Argc, Argv);
}
