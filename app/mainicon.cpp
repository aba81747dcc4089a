// The program's main icon resource MAINICON: the picture of mainicon.xpm compiled into the
// program, where TApplication::Initialize finds it by name.

extern const char* const MAINICON[];

#include "mainicon.xpm"
