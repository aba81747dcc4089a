#pragma once

// The user's input as the system's input queue takes it: keys, characters and the pointer.

#include "windowcases.h"

#include <windows.h>

#include <string_view>

// A key pressed and released, with a modifier key (VK_SHIFT, VK_CONTROL) held around it.
void SendKey(WORD VirtualKey, WORD Modifier = 0, bool Extended = false);
// UTF-8 text typed character by character, whatever the keyboard layout.
void SendText(std::string_view Text);
// A left click at a point of the screen, once the pointer has arrived there.
void SendClick(POINT At);

WORD VirtualKeyOf(WindowCases::TKey Key);
WORD VirtualKeyOf(WindowCases::TArrow Arrow);
