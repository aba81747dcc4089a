#pragma once

// What the system keeps of a program's windows besides their texts: what screen readers read,
// the clipboard, and the message box's controls.

#include "windowdriver.h"

#include <windows.h>

#include <string>
#include <string_view>

// What a screen reader reads of a control: its name, or its description.
std::string Accessible(HWND Control, bool Description);

std::string ClipboardText();
void SetClipboardText(std::string_view Text);

// The box's caption, the texts of its static controls (one is the message), its buttons'
// captions in order, and its outer rectangle on the screen.
TBoxRead ReadBox(HWND Box);
