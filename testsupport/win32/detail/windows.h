#pragma once

// Reading windows of another process: their texts, classes and children.

#include <windows.h>

#include <string>
#include <vector>

std::string TextOf(HWND Window);
bool IsClass(HWND Window, const wchar_t* Class);
// The button's type (BS_PUSHBUTTON, BS_GROUPBOX, ...), or -1 for a window of another class.
LONG ButtonType(HWND Window);
// The window's children in their order, which is the dialog's Tab order.
std::vector<HWND> Children(HWND Parent);
