// Start-up: the application object, the main window, the event loop until it closes.

#include "controls.h"
#include "unit1.h"

int main(int argc, char* argv[])
{
    TApplication Program(argc, argv);
    Application->Initialize();
    Application->CreateForm(Form1);
    return Application->Run();
}
