/*
 * Works out the layout expected at a text height, carries out the longer user actions, and
 * compares a running program with both. The height measured on a field's caption picks the layout:
 * the table's row for it if there is one, else one scaled from the table's first row. Steps that
 * type or press keys wait until their effect can be read back, because input is only queued. Texts
 * set by message are in place on return.
 */
#include "windowsteps.h"

#include <gtest/gtest.h>
#include <oleacc.h>

#include <algorithm>

using namespace WindowCases;

// GoogleTest finds this function by its name and uses it to print the rectangles of a failed
// comparison.
void PrintTo(const TRect& R, std::ostream* Out)
{
    *Out << "{" << R.Left << ", " << R.Top << ", " << R.Width << ", " << R.Height << "}";
}

int TextHeightOf(const TProgram& P)
{
    // The caption's height serves as the text height, so each layout check rests on that control
    // being exactly one line of text high.
    return P.Place(P.Control("L1 caption")).Height;
}

namespace {

// The four numbers are scaled and rounded each on its own, so the right edge is the scaled left
// plus the scaled width, which can differ by a pixel from scaling the right edge itself.
TRect Scaled(const TRect& Design, int TextHeight)
{
    const auto Scale = [TextHeight](int Pixels) {
        return WindowRules::ScaleByTextHeight(Pixels, TextHeight, DesignTextHeight);
    };
    return {Scale(Design.Left), Scale(Design.Top), Scale(Design.Width), Scale(Design.Height)};
}

} // namespace

// Where the rules put the controls of the design row at another text height.
TLayout ByTheRules(int TextHeight)
{
    // The first row has to be the one at DesignTextHeight, since all scaling is reckoned from that
    // height.
    const TLayout& Design = Layouts.front();
    TLayout Layout{.TextHeight = TextHeight,
                   .ClientWidth = WindowRules::ScaleByTextHeight(Design.ClientWidth, TextHeight,
                                                                 DesignTextHeight),
                   .ClientHeight = WindowRules::ScaleByTextHeight(Design.ClientHeight, TextHeight,
                                                                  DesignTextHeight),
                   .RG = Scaled(Design.RG, TextHeight),
                   .L1 = Scaled(Design.L1, TextHeight),
                   .L2 = Scaled(Design.L2, TextHeight),
                   .Button1 = Scaled(Design.Button1, TextHeight),
                   .Memo1 = Scaled(Design.Memo1, TextHeight),
                   .Label1 = {},
                   .FieldCaptionTop = 0,
                   .Options = {}};
    const TRect Label1 = Scaled({Design.Label1.Left, Design.Label1.Top, 0, 0}, TextHeight);
    Layout.Label1 = {Label1.Left, Label1.Top};
    // The gap of 3 pixels is not scaled. With L1 at 50 and a text height of 13, the captions start
    // at 50 - 3 - 13 = 34.
    Layout.FieldCaptionTop = Layout.L1.Top - 3 - TextHeight;
    // The cells are worked out from the group's size after scaling, not scaled from the design
    // row's cells, so RG has to be filled in before this.
    for (int K = 0; K < static_cast<int>(Layout.Options.size()); ++K)
        Layout.Options[static_cast<std::size_t>(K)] =
            WindowRules::OptionCell(K, static_cast<int>(Layout.Options.size()), 2, Layout.RG.Width,
                                    Layout.RG.Height, TextHeight);
    return Layout;
}

// The table's row for the text height, else the rules' layout at it.
TLayout LayoutAt(int TextHeight)
{
    const auto Row = std::ranges::find(Layouts, TextHeight, &TLayout::TextHeight);
    return Row != Layouts.end() ? *Row : ByTheRules(TextHeight);
}

std::string Title()
{
    return WindowRules::TitleFromProgramFile(Utf8(ProgramPath));
}

std::string ListText(const TProgram& P)
{
    return TextOf(P.Control("Memo1"));
}

void SetText(HWND Edit, std::string_view Text)
{
    const std::wstring Wide = Utf16(Text);
    // The system carries the text of WM_SETTEXT over to the other process, and SendMessageW
    // returns only once the edit has handled it. Neither the focus nor the input queue is
    // involved.
    SendMessageW(Edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Wide.c_str()));
}

// Replaces a field's text by typing.
void TypeInto(const TProgram& P, std::string_view Field, std::string_view Text)
{
    HWND Edit = P.Control(Field);
    P.ClickCentre(Edit);
    ASSERT_TRUE(WaitUntil([&] { return P.FocusName() == Field; }));
    // Selects the whole text, so that the first character typed replaces it. An assertion that
    // fails here leaves only this function; the calling test goes on.
    SendMessageW(Edit, EM_SETSEL, 0, -1);
    P.Type(Text);
    ASSERT_TRUE(WaitUntil([&] { return TextOf(Edit) == Text; })) << TextOf(Edit);
}

// Tab moves the focus on only once every key before it has been handled.
void AfterEarlierKeys(const TProgram& P)
{
    // The focus ends up on another control, which the steps that follow have to allow for.
    const std::string Before = P.FocusName();
    P.Key(VK_TAB);
    ASSERT_TRUE(WaitUntil([&] { return P.FocusName() != Before; }));
}

void ExpectStartState(const TProgram& P)
{
    EXPECT_EQ(TextOf(P.Control("L1")), "");
    EXPECT_EQ(TextOf(P.Control("L2")), "");
    EXPECT_EQ(ListText(P), "");
    EXPECT_EQ(P.SelectedOption(), 0);
    EXPECT_EQ(P.FocusName(), "RG");
    // Centring is checked on the frame as drawn and over the whole virtual desktop, whose left and
    // top are negative when a monitor stands left of or above the primary one.
    const RECT Frame = P.Frame();
    const int DesktopLeft = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int DesktopTop = GetSystemMetrics(SM_YVIRTUALSCREEN);
    EXPECT_EQ(Frame.left,
              WindowRules::CentredStart(DesktopLeft, GetSystemMetrics(SM_CXVIRTUALSCREEN),
                                        Frame.right - Frame.left, DesktopLeft));
    EXPECT_EQ(Frame.top, WindowRules::CentredStart(DesktopTop, GetSystemMetrics(SM_CYVIRTUALSCREEN),
                                                   Frame.bottom - Frame.top, DesktopTop));
}

// Both Enter keys give VK_RETURN, so a caller that means the keypad's must also pass Extended to
// TProgram::Key.
WORD VirtualKeyOf(TKey Key)
{
    switch (Key) {
    case TKey::Enter:
    case TKey::KeypadEnter:
        return VK_RETURN;
    case TKey::Space:
        return VK_SPACE;
    case TKey::Escape:
        return VK_ESCAPE;
    case TKey::Tab:
        return VK_TAB;
    case TKey::Backspace:
        return VK_BACK;
    case TKey::Delete:
        return VK_DELETE;
    }
    return 0;
}

WORD VirtualKeyOf(TArrow Arrow)
{
    switch (Arrow) {
    case TArrow::Up:
        return VK_UP;
    case TArrow::Down:
        return VK_DOWN;
    case TArrow::Left:
        return VK_LEFT;
    case TArrow::Right:
        return VK_RIGHT;
    }
    return 0;
}

// Texts of the box's static controls, one of which is its message.
std::vector<std::string> BoxTexts(HWND Box)
{
    // Each direct child is read, so the captions of the box's buttons are in the list too.
    std::vector<std::string> Texts;
    for (HWND C = GetWindow(Box, GW_CHILD); C; C = GetWindow(C, GW_HWNDNEXT))
        Texts.push_back(TextOf(C));
    return Texts;
}

bool Shows(HWND Box, std::string_view Text)
{
    // The text must equal one child's text in full, and exactly one: a part of the message does
    // not count, nor does a text shown twice.
    return std::ranges::count(BoxTexts(Box), std::string(Text)) == 1;
}

// Fills both fields by message, then clicks the button as a user would. The result is null when no
// box has opened within WaitUntil's ten seconds.
HWND OpenBoxFor(const TProgram& P, std::string_view First, std::string_view Second)
{
    SetText(P.Control("L1"), First);
    SetText(P.Control("L2"), Second);
    P.ClickCentre(P.Control("Button1"));
    HWND Box = nullptr;
    WaitUntil([&] { return (Box = P.ErrorBox()) != nullptr; });
    return Box;
}

// Wine, which lacks a few things of Windows that the tests say.
bool UnderWine()
{
    // Wine's ntdll exports this function and that of Windows does not. The library is loaded in
    // every process, so its handle can be had without loading it.
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

// What a screen reader reads of a control: its name, or its description.
std::string Accessible(HWND Control, bool Description)
{
    // COM must have been initialised on this thread, which wmain does before the tests run.
    IAccessible* Object = nullptr;
    const HRESULT Made =
        AccessibleObjectFromWindow(Control, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                   reinterpret_cast<void**>(&Object));
    if (FAILED(Made))
        return "(no accessible object)";
    VARIANT Self{};
    Self.vt = VT_I4;
    Self.lVal = CHILDID_SELF;
    BSTR Text = nullptr;
    const HRESULT Result =
        Description ? Object->get_accDescription(Self, &Text) : Object->get_accName(Self, &Text);
    // A call can succeed and still hand back no text, so both are tested. "(none)" keeps that case
    // apart from a text that is there but empty.
    std::string Read = SUCCEEDED(Result) && Text ? Utf8(Text) : "(none)";
    SysFreeString(Text);
    Object->Release();
    return Read;
}

std::string ClipboardText()
{
    std::string Text;
    // An empty result can also mean that another program had the clipboard open.
    if (!OpenClipboard(nullptr))
        return Text;
    if (HANDLE Data = GetClipboardData(CF_UNICODETEXT)) {
        // The memory stays the clipboard's own: it is locked for the copy and unlocked, but never
        // freed here.
        Text = Utf8(static_cast<const wchar_t*>(GlobalLock(Data)));
        GlobalUnlock(Data);
    }
    CloseClipboard();
    return Text;
}

void SetClipboardText(std::string_view Text)
{
    const std::wstring Wide = Utf16(Text);
    // The clipboard wants movable memory and a text with its closing null: "ab" takes 3
    // characters, 6 bytes.
    HGLOBAL Data = GlobalAlloc(GMEM_MOVEABLE, (Wide.size() + 1) * sizeof(wchar_t));
    std::copy_n(Wide.c_str(), Wide.size() + 1, static_cast<wchar_t*>(GlobalLock(Data)));
    GlobalUnlock(Data);
    if (OpenClipboard(nullptr)) {
        EmptyClipboard();
        // From here on the system owns the memory, so it is not freed after a successful call.
        SetClipboardData(CF_UNICODETEXT, Data);
        CloseClipboard();
    }
}

// Every control where the layout of the window's text height puts it.
void ExpectLayoutOfItsTextHeight(const TProgram& P)
{
    // The layout follows from the height the window itself shows, so the check works at any screen
    // resolution.
    const TLayout Layout = LayoutAt(TextHeightOf(P));
    EXPECT_EQ(P.ClientArea(), (TRect{0, 0, Layout.ClientWidth, Layout.ClientHeight}));
    EXPECT_EQ(P.Place(P.Control("RG")), Layout.RG);
    EXPECT_EQ(P.Place(P.Control("L1")), Layout.L1);
    EXPECT_EQ(P.Place(P.Control("L2")), Layout.L2);
    EXPECT_EQ(P.Place(P.Control("Button1")), Layout.Button1);
    EXPECT_EQ(P.Place(P.Control("Memo1")), Layout.Memo1);
    // The layout keeps only a corner for Label1, so its size is not compared.
    const TRect Label1 = P.Place(P.Control("Label1"));
    EXPECT_EQ((TPoint{Label1.Left, Label1.Top}), Layout.Label1);
    for (const char* Field : {"L1", "L2"}) {
        const TRect Caption = P.Place(P.Control(std::string(Field) + " caption"));
        EXPECT_EQ(Caption.Top, Layout.FieldCaptionTop) << Field;
        EXPECT_EQ(Caption.Left, P.Place(P.Control(Field)).Left) << Field;
    }
}
