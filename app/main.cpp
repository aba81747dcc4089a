// Start-up: the application object, the main window, the event loop until it closes.

#include "startup.h"

int main(int argc, char* argv[])
{
    return StartUp(argc, argv);
}
