// Start-up on Windows, a program with windows and no console: as main.cpp, from the system's
// entry point. The command line is not read.

#include "controls.h"
#include "unit1.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE /*Instance*/, HINSTANCE /*Previous*/, PWSTR /*CommandLine*/,
                    int /*Show*/)
{
    int Argc = 0;
    char* Argv[] = {nullptr};
    TApplication Program(Argc, Argv);
    Application->Initialize();
    Application->CreateForm(Form1);
    return Application->Run();
}
