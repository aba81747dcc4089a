#pragma once

// The program's start-up, the same on every system: the application object, the main window,
// the event loop until the window closes; the program's exit status.
int StartUp(int& Argc, char** Argv);
