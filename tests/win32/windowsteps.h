#pragma once

// Steps and readings the Windows window tests share: the layout a text height gives, typing into
// a field, the start state, the keys of the case tables, the error box, the clipboard, what a
// screen reader reads.

#include "windowcases.h"
#include "windowdriver.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

void PrintTo(const TRect& R, std::ostream* Out);

// The window's text height: that of a field's caption, which is sized to its text.
int TextHeightOf(const TProgram& P);

// Where the rules put the controls of the design row at another text height.
WindowCases::TLayout ByTheRules(int TextHeight);

// The table's row for the text height, else the rules' layout at it.
WindowCases::TLayout LayoutAt(int TextHeight);

// The error box's caption for the program under test.
std::string Title();

std::string ListText(const TProgram& P);

// Sets a field's text without typing.

void SetText(HWND Edit, std::string_view Text);

// Replaces a field's text by typing.
void TypeInto(const TProgram& P, std::string_view Field, std::string_view Text);

// Tab moves the focus on only once every key before it has been handled.
void AfterEarlierKeys(const TProgram& P);

// Both fields and the list empty, the first option selected and focused, the frame centred.
void ExpectStartState(const TProgram& P);

WORD VirtualKeyOf(WindowCases::TKey Key);

WORD VirtualKeyOf(WindowCases::TArrow Arrow);

// Texts of the box's static controls, one of which is its message.
std::vector<std::string> BoxTexts(HWND Box);

bool Shows(HWND Box, std::string_view Text);

// Ok with these field texts, and the error box it opens (null if none opens).
HWND OpenBoxFor(const TProgram& P, std::string_view First, std::string_view Second);

// Wine, which lacks a few things of Windows that the tests say.
bool UnderWine();

// What a screen reader reads of a control: its name, or its description.
std::string Accessible(HWND Control, bool Description);

std::string ClipboardText();
void SetClipboardText(std::string_view Text);

// Every control where the layout of the window's text height puts it.
void ExpectLayoutOfItsTextHeight(const TProgram& P);
