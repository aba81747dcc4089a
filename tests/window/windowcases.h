#pragma once

// The main window as its tests expect it, in tables that need no toolkit: where each control
// stands at a text height, the option cells, the focus order, the keys that run the Ok command,
// the lines typed texts give, the error box's messages and the centring of the frame. Every
// backend's window tests drive their real window through these rows.

#include "windowrules.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace WindowCases {

using namespace std::string_view_literals;

struct TPoint
{
    int Left = 0;
    int Top = 0;

    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// The window's texts as the user reads them.
inline constexpr std::string_view Caption = "НОД и НОК";
inline constexpr std::string_view GroupCaption = "Опция";
inline constexpr std::array<std::string_view, 4> OptionCaptions = {"Ничего", "НОД", "НОК",
                                                                   "НОД + НОК"};
inline constexpr std::string_view ResultCaption = "Результат:";
inline constexpr std::string_view FirstFieldDescription = "Первое целое число";
inline constexpr std::string_view SecondFieldDescription = "Второе целое число";
inline constexpr int DesignTextHeight = 13;

// Every position and size of the window at one text height of its font, in pixels of the
// client area; the option cells relative to the group.
struct TLayout
{
    int TextHeight = 0;
    int ClientWidth = 0;
    int ClientHeight = 0;
    TRect RG;
    TRect L1;
    TRect L2;
    TRect Button1;
    TRect Memo1;
    TPoint Label1;
    int FieldCaptionTop = 0; // of both fields' captions: 3 pixels above the field
    std::array<TRect, 4> Options;
};

// As designed (13), grown by 15/13 and rounded (15), doubled (26).
inline const std::array<TLayout, 3> Layouts = {{
    {.TextHeight = 13,
     .ClientWidth = 406,
     .ClientHeight = 239,
     .RG = {8, 24, 185, 65},
     .L1 = {200, 32, 73, 21},
     .L2 = {280, 32, 73, 21},
     .Button1 = {200, 64, 75, 25},
     .Memo1 = {8, 120, 185, 105},
     .Label1 = {8, 104},
     .FieldCaptionTop = 16,
     .Options = {{{8, 14, 87, 23}, {8, 37, 87, 23}, {95, 14, 87, 23}, {95, 37, 87, 23}}}},
    {.TextHeight = 15,
     .ClientWidth = 468,
     .ClientHeight = 276,
     .RG = {9, 28, 213, 75},
     .L1 = {231, 37, 84, 24},
     .L2 = {323, 37, 84, 24},
     .Button1 = {231, 74, 87, 29},
     .Memo1 = {9, 138, 213, 121},
     .Label1 = {9, 120},
     .FieldCaptionTop = 19,
     .Options = {{{8, 16, 101, 27}, {8, 43, 101, 27}, {109, 16, 101, 27}, {109, 43, 101, 27}}}},
    {.TextHeight = 26,
     .ClientWidth = 812,
     .ClientHeight = 478,
     .RG = {16, 48, 370, 130},
     .L1 = {400, 64, 146, 42},
     .L2 = {560, 64, 146, 42},
     .Button1 = {400, 128, 150, 50},
     .Memo1 = {16, 240, 370, 210},
     .Label1 = {16, 208},
     .FieldCaptionTop = 35,
     .Options = {{{8, 27, 180, 49}, {8, 76, 180, 49}, {188, 27, 180, 49}, {188, 76, 180, 49}}}},
}};

// Where the focus goes from the first option at start, Tab after Tab, and Shift+Tab after
// Shift+Tab: the controls by their names in TForm1, "RG" for the group's selected option.
inline constexpr std::array<std::string_view, 5> TabOrder = {"L1", "L2", "Button1", "Memo1", "RG"};
inline constexpr std::array<std::string_view, 5> ShiftTabOrder = {"Memo1", "Button1", "L2", "L1",
                                                                  "RG"};

enum class TArrow
{
    Up,
    Down,
    Left,
    Right,
};

// An arrow key pressed on the selected option selects another and moves the focus there.
struct TArrowCase
{
    std::string_view Name;
    int Start = 0;
    TArrow Key = TArrow::Down;
    int Selected = 0;
};

inline constexpr std::array<TArrowCase, 5> ArrowCases = {{
    {"Down", 0, TArrow::Down, 1},
    {"Right", 1, TArrow::Right, 2},
    {"Down wraps", 3, TArrow::Down, 0},
    {"Up wraps", 0, TArrow::Up, 3},
    {"Left", 2, TArrow::Left, 1},
}};

// The keys the tables press, and those the scenarios press besides.
enum class TKey
{
    Enter,
    KeypadEnter,
    Space,
    Escape,
    Tab,
    Backspace,
    Delete,
};

// A key pressed on a focused control, with "12" and "18" in the fields: whether it runs the
// Ok command (whose lines are then OkKeyLines) or leaves the list empty.
struct TKeyCase
{
    std::string_view Name;
    std::string_view Focus;
    TKey Key = TKey::Enter;
    bool Runs = false;
};

inline constexpr std::string_view OkKeyFirst = "12";
inline constexpr std::string_view OkKeySecond = "18";
inline constexpr std::array<std::string_view, 2> OkKeyLines = {"12 = 2^2 3^1 ", "18 = 2^1 3^2 "};

inline constexpr std::array<TKeyCase, 10> KeyCases = {{
    {"Enter on Ok", "Button1", TKey::Enter, true},
    {"keypad Enter on Ok", "Button1", TKey::KeypadEnter, true},
    {"Space on Ok", "Button1", TKey::Space, true},
    {"Esc on Ok", "Button1", TKey::Escape, false},
    {"Enter in L1", "L1", TKey::Enter, false},
    {"Enter in L2", "L2", TKey::Enter, false},
    {"Esc in L2", "L2", TKey::Escape, false},
    {"Enter in the group", "RG", TKey::Enter, false},
    {"Enter in the list", "Memo1", TKey::Enter, false},
    {"Esc in the list", "Memo1", TKey::Escape, false},
}};

// Texts typed into the fields, the option clicked and the lines Ok gives.
struct TResultCase
{
    std::string_view Name;
    std::string_view First;
    std::string_view Second;
    int Option = 0;
    std::vector<std::string_view> Lines;
};

inline const std::array<TResultCase, 4> ResultCases = {{
    {"both", "12", "18", 3, {"12 = 2^2 3^1 ", "18 = 2^1 3^2 ", "NOD=6", "NOK=36"}},
    {"LCM beyond the Integer range",
     "2147483647",
     "2147483646",
     2,
     {"2147483647 = 2147483647^1 ", "2147483646 = 2^1 3^2 7^1 11^1 31^1 151^1 331^1 ",
      "NOK=4611686011984936962"}},
    {"negative and zero", "-12", "0", 1, {"-12 = -1^1 2^2 3^1 ", "0 = ", "NOD=12"}},
    {"hexadecimal, blank kept", " $0C", "8", 3, {" $0C = 2^2 3^1 ", "8 = 2^3 ", "NOD=4", "NOK=24"}},
}};

// A click at a point of an option's cell (in design pixels from the cell's top-left corner)
// selects that option; the cell is 87 × 23 at the design text height.
struct TCellClickCase
{
    std::string_view Name;
    int Option = 0;
    TPoint At;
};

inline constexpr std::array<TCellClickCase, 5> CellClickCases = {{
    {"НОД, blank right of the caption", 1, {80, 11}},
    {"НОК, bottom-right corner", 2, {86, 22}},
    {"НОД + НОК, top-left corner", 3, {0, 0}},
    {"НОК, above the circle", 2, {8, 1}},
    {"Ничего, from another option", 0, {84, 20}},
}};

// The list's text: each line followed by LineEnd.
template <class TLines> std::string TextOfLines(const TLines& Lines, std::string_view LineEnd)
{
    std::string Text;
    for (std::string_view Line : Lines) {
        Text += Line;
        Text += LineEnd;
    }
    return Text;
}

// The error box after Ok with these field texts: its message, with the lines written before.
struct TErrorCase
{
    std::string_view Name;
    std::string_view First;
    std::string_view Second;
    std::string_view Message;
    std::vector<std::string_view> LinesBefore;
};

inline const std::array<TErrorCase, 3> ErrorCases = {{
    {"both empty", "", "", "'' is not a valid integer value.", {}},
    {"second not a number", "12", "abc", "'abc' is not a valid integer value.", {"12 = 2^2 3^1 "}},
    {"blank after the sign", "- 12", "", "'- 12' is not a valid integer value.", {}},
}};

// A first field that is not a number, however long or strange, and the second "1": the box
// shows the whole message, wrapped within the screen, without a scroll bar.
struct TWholeMessageCase
{
    std::string_view Name;
    std::string Field;
};

inline std::string Repeated(std::string_view Text, int Times)
{
    std::string Whole;
    for (int K = 0; K < Times; ++K)
        Whole += Text;
    return Whole;
}

inline const std::array<TWholeMessageCase, 5> WholeMessageCases = {{
    {"250 digits and a letter", Repeated("9", 250) + "x"},
    {"a NUL inside", std::string{'1', '\0', '2'}},
    {"a NUL at the end", std::string{'1', '2', '\0'}},
    {"long words and blanks", Repeated("abcdefghij ", 40)},
    {"300 characters in words", Repeated("word ", 53) + "x"},
}};

// The message the box shows for a first field that is not a number.
inline std::string NotANumberMessage(std::string_view Field)
{
    std::string Message = "'";
    Message.append(Field);
    Message.append("' is not a valid integer value.");
    return Message;
}

// The outer frame centred on the desktop along one axis: desktop start and length, the frame's
// length, and where the frame starts. Each backend's window meets the row its desktop gives.
struct TCentringCase
{
    std::string_view Name;
    int AreaStart = 0;
    int AreaLength = 0;
    int FrameLength = 0;
    int Least = 0;
    int FrameStart = 0;
};

inline constexpr std::array<TCentringCase, 9> CentringCases = {{
    {"even remainder", 0, 1024, 412, 0, 306},
    {"odd remainder rounds down", 0, 1025, 412, 0, 306},
    {"desktop left of the origin", -1280, 2560, 412, -1280, -206},
    {"desktop off the origin", 100, 800, 406, 100, 297},
    {"exactly the desktop", 0, 800, 800, 0, 0},
    {"wider than the desktop: its corner", -50, 800, 900, -50, -50},
    {"a box wider than its window starts before it", 500, 400, 501, 0, 450},
    {"but never left of the screen", 20, 400, 500, 0, 0},
    {"least inside the centred frame's start", 0, 1024, 412, 320, 320},
}};

} // namespace WindowCases
