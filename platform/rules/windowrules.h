#pragma once

// The window's rules that need no toolkit, computed the same by every backend: the error box's
// text, caption and clipboard text, the title in the legacy window name, the scaling by text
// height, the centring of the frame and the option group's cells.

#include "rect.h"

#include <exception>
#include <string>
#include <string_view>

namespace WindowRules {

// The message as shown: a full stop is added unless it is empty or its last character's code
// is at most that of the full stop itself (a blank, a quotation mark, a parenthesis, a comma,
// a hyphen, a full stop).
std::string WithFullStop(const std::string& Message);

// The whole message an exception carries, NUL characters included where it keeps it as a
// string of the run-time's, else its what().
std::string MessageOf(const std::exception& E);

// The application's title from the program file's path ('/' or '\' between folders): the file
// name up to its first full stop, every character after the first in lower case by Unicode's
// simple mapping, whatever the locale. The name is read as UTF-8; bytes of no well-formed
// character are kept as they are.
std::string TitleFromProgramFile(const std::string& Path);

// A message box as plain text, as Ctrl+C puts it on the clipboard: caption, text and button
// between dashed lines, each line ending in LineEnd.
std::string MessageBoxClipboardText(const std::string& Caption, const std::string& Text,
                                    const std::string& Button, const std::string& LineEnd);

// A title as ICCCM's legacy WM_NAME holds it, readable whatever the reader's locale: Latin-1
// (STRING) where it has no other characters, else compound text, whose segments say their
// character sets: ASCII and Latin-1, Cyrillic as ISO 8859-5, and UTF-8 for everything else.
struct TLegacyText
{
    std::string Bytes;
    bool Compound = false;
    bool operator==(const TLegacyText&) const = default;
};
TLegacyText LegacyText(std::u32string_view Title);

// Design pixels to run-time pixels: Pixels × TextHeight / DesignTextHeight, rounded to nearest.
// Pixels ≥ 0, TextHeight ≥ 1, DesignTextHeight ≥ 1.
int ScaleByTextHeight(int Pixels, int TextHeight, int DesignTextHeight);

// Where a frame FrameLength long starts when centred on an area along one axis (the half pixel of
// an odd difference dropped), and never before Least: a window's frame never before the desktop's
// start; a box centred on its window may start before the window, not before the screen.
int CentredStart(int AreaStart, int AreaLength, int FrameLength, int Least);

// The cell of option Index (0 ≤ Index < Count) in a group of GroupWidth × GroupHeight pixels
// with Columns columns, relative to the group: column by column, (GroupWidth − 10) / Columns
// wide, the height under the caption shared by the rows and its remainder split above and
// below. Count ≥ 1, Columns ≥ 1.
TRect OptionCell(int Index, int Count, int Columns, int GroupWidth, int GroupHeight,
                 int TextHeight);

} // namespace WindowRules
