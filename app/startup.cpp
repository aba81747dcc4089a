/*
 * Keeps the application object alive on the stack until Run returns.
 */
#include "startup.h"

#include "controls.h"
#include "unit1.h"

int StartUp(int& Argc, char** Argv)
{
    TApplication Program(Argc, Argv);
    Application->Initialize();
    Application->CreateForm(Form1);
    return Application->Run();
}
