// The program's main icon MAINICON: the picture of mainicon.xpm compiled into the program, which
// the Qt window layer's TApplication::Initialize takes for every window.

extern const char* const MAINICON[];

#include "mainicon.xpm"
