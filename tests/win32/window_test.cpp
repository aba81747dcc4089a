// The Windows program's window driven from outside through the system's input queue, against
// the same case tables as the Linux window.

#include "windowcases.h"
#include "windowdriver.h"

#include <gtest/gtest.h>
#include <oleacc.h>

#include <algorithm>
#include <ostream>

using namespace WindowCases;

// GCC 12 warns falsely of overlapping copies in std::string's inlined operator+ (its bug 105329).
#pragma GCC diagnostic ignored "-Wrestrict"

void PrintTo(const TRect& R, std::ostream* Out)
{
    *Out << "{" << R.Left << ", " << R.Top << ", " << R.Width << ", " << R.Height << "}";
}

namespace {

int TextHeightOf(const TProgram& P)
{
    return P.Place(P.Control("L1 caption")).Height;
}

TRect Scaled(const TRect& Design, int TextHeight)
{
    const auto Scale = [TextHeight](int Pixels) {
        return WindowRules::ScaleByTextHeight(Pixels, TextHeight, DesignTextHeight);
    };
    return {Scale(Design.Left), Scale(Design.Top), Scale(Design.Width), Scale(Design.Height)};
}

// Where the rules put the controls of the design row at another text height.
TLayout ByTheRules(int TextHeight)
{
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
    Layout.FieldCaptionTop = Layout.L1.Top - 3 - TextHeight;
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
    SendMessageW(Edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Wide.c_str()));
}

// Replaces a field's text by typing.
void TypeInto(const TProgram& P, std::string_view Field, std::string_view Text)
{
    HWND Edit = P.Control(Field);
    P.ClickCentre(Edit);
    ASSERT_TRUE(WaitUntil([&] { return P.FocusName() == Field; }));
    SendMessageW(Edit, EM_SETSEL, 0, -1);
    P.Type(Text);
    ASSERT_TRUE(WaitUntil([&] { return TextOf(Edit) == Text; })) << TextOf(Edit);
}

// Tab moves the focus on only once every key before it has been handled.
void AfterEarlierKeys(const TProgram& P)
{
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
    const RECT Frame = P.Frame();
    EXPECT_EQ(Frame.left, WindowRules::CentredStart(GetSystemMetrics(SM_XVIRTUALSCREEN),
                                                    GetSystemMetrics(SM_CXVIRTUALSCREEN),
                                                    Frame.right - Frame.left));
    EXPECT_EQ(Frame.top, WindowRules::CentredStart(GetSystemMetrics(SM_YVIRTUALSCREEN),
                                                   GetSystemMetrics(SM_CYVIRTUALSCREEN),
                                                   Frame.bottom - Frame.top));
}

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
    std::vector<std::string> Texts;
    for (HWND C = GetWindow(Box, GW_CHILD); C; C = GetWindow(C, GW_HWNDNEXT))
        Texts.push_back(TextOf(C));
    return Texts;
}

bool Shows(HWND Box, std::string_view Text)
{
    return std::ranges::count(BoxTexts(Box), std::string(Text)) == 1;
}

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
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

// What a screen reader reads of a control: its name, or its description.
std::string Accessible(HWND Control, bool Description)
{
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
    std::string Read = SUCCEEDED(Result) && Text ? Utf8(Text) : "(none)";
    SysFreeString(Text);
    Object->Release();
    return Read;
}

std::string ClipboardText()
{
    std::string Text;
    if (!OpenClipboard(nullptr))
        return Text;
    if (HANDLE Data = GetClipboardData(CF_UNICODETEXT)) {
        Text = Utf8(static_cast<const wchar_t*>(GlobalLock(Data)));
        GlobalUnlock(Data);
    }
    CloseClipboard();
    return Text;
}

} // namespace

// At the tabled text heights the rules give the table's rows.
TEST(Window, TheRulesGiveTheTabledRows)
{
    for (const TLayout& Row : Layouts) {
        const TLayout Rules = ByTheRules(Row.TextHeight);
        SCOPED_TRACE(Row.TextHeight);
        EXPECT_EQ((std::array{Rules.RG, Rules.L1, Rules.L2, Rules.Button1, Rules.Memo1}),
                  (std::array{Row.RG, Row.L1, Row.L2, Row.Button1, Row.Memo1}));
        EXPECT_EQ(Rules.Options, Row.Options);
        EXPECT_EQ((std::array{Rules.ClientWidth, Rules.ClientHeight, Rules.FieldCaptionTop}),
                  (std::array{Row.ClientWidth, Row.ClientHeight, Row.FieldCaptionTop}));
        EXPECT_EQ(Rules.Label1, Row.Label1);
    }
}

TEST(Window, EveryControlStandsWhereItsTextHeightsRowSays)
{
    TProgram P;
    const TLayout Layout = LayoutAt(TextHeightOf(P));
    const TLayout* Row = &Layout;
    EXPECT_EQ(P.ClientArea(), (TRect{0, 0, Row->ClientWidth, Row->ClientHeight}));
    EXPECT_EQ(P.Place(P.Control("RG")), Row->RG);
    EXPECT_EQ(P.Place(P.Control("L1")), Row->L1);
    EXPECT_EQ(P.Place(P.Control("L2")), Row->L2);
    EXPECT_EQ(P.Place(P.Control("Button1")), Row->Button1);
    EXPECT_EQ(P.Place(P.Control("Memo1")), Row->Memo1);
    const TRect Label1 = P.Place(P.Control("Label1"));
    EXPECT_EQ((TPoint{Label1.Left, Label1.Top}), Row->Label1);
    for (const char* Field : {"L1", "L2"}) {
        const TRect Caption = P.Place(P.Control(std::string(Field) + " caption"));
        EXPECT_EQ(Caption.Top, Row->FieldCaptionTop) << Field;
        EXPECT_EQ(Caption.Left, P.Place(P.Control(Field)).Left) << Field;
    }
}

TEST(Window, OptionsStandInTheirCellsColumnByColumn)
{
    TProgram P;
    const TLayout Layout = LayoutAt(TextHeightOf(P));
    const TLayout* Row = &Layout;
    const TRect Group = P.Place(P.Control("RG"));
    for (std::size_t K = 0; K < OptionCaptions.size(); ++K) {
        HWND Option = P.Control("option " + std::to_string(K));
        const TRect Place = P.Place(Option);
        EXPECT_EQ(
            (TRect{Place.Left - Group.Left, Place.Top - Group.Top, Place.Width, Place.Height}),
            Row->Options[K])
            << OptionCaptions[K];
        EXPECT_EQ(TextOf(Option), OptionCaptions[K]);
    }
    EXPECT_EQ(TextOf(P.Control("RG")), GroupCaption);
}

// The font's size follows the screen's resolution; its text height may round a pixel apart.
TEST(Window, TheTextHeightGrowsWithTheScreensResolution)
{
    TProgram P;
    HDC Screen = GetDC(nullptr);
    const int Dpi = GetDeviceCaps(Screen, LOGPIXELSY);
    ReleaseDC(nullptr, Screen);
    EXPECT_NEAR(TextHeightOf(P), MulDiv(DesignTextHeight, Dpi, 96), 1) << Dpi << " dpi";
}

TEST(Window, StartsCentredEmptyWithTheFirstOptionFocused)
{
    TProgram P;
    ExpectStartState(P);
    EXPECT_EQ(Utf8([&] {
                  std::wstring Caption(64, L'\0');
                  Caption.resize(static_cast<std::size_t>(GetWindowTextW(
                      P.Window(), Caption.data(), static_cast<int>(Caption.size()))));
                  return Caption;
              }()),
              Caption);
}

TEST(Window, TakesNothingFromTheCommandLine)
{
    TProgram P(L"12 18 3 /x --help");
    ExpectStartState(P);
}

TEST(Window, IsFixedSizeWithMinimiseAndCloseOnly)
{
    TProgram P;
    const auto Style = GetWindowLongW(P.Window(), GWL_STYLE);
    EXPECT_EQ(Style & (WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX),
              WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX);
    EXPECT_EQ(Style & (WS_MAXIMIZEBOX | WS_THICKFRAME), 0);
    RECT Outer{};
    GetWindowRect(P.Window(), &Outer);
    for (const POINT Edge : {POINT{Outer.left, (Outer.top + Outer.bottom) / 2},
                             POINT{Outer.right - 1, Outer.bottom - 1},
                             POINT{(Outer.left + Outer.right) / 2, Outer.bottom - 1}}) {
        const auto Hit = SendMessageW(P.Window(), WM_NCHITTEST, 0, MAKELPARAM(Edge.x, Edge.y));
        EXPECT_TRUE(Hit < HTSIZEFIRST || Hit > HTSIZELAST) << Hit;
    }
}

TEST(Window, ScreenReadersNameTheFieldsAndTheListByTheirCaptions)
{
    TProgram P;
    EXPECT_EQ(Accessible(P.Control("L1"), false), "L1");
    EXPECT_EQ(Accessible(P.Control("L2"), false), "L2");
    EXPECT_EQ(Accessible(P.Control("Memo1"), false), ResultCaption);
    EXPECT_EQ(Accessible(P.Control("Button1"), false), "Ok");
    EXPECT_EQ(Accessible(P.Control("option 3"), false), OptionCaptions[3]);
}

// The descriptions are the system's annotations of the fields' windows, which Wine keeps none of.
TEST(Window, ScreenReadersDescribeTheFields)
{
    if (UnderWine())
        GTEST_SKIP() << "this system keeps no annotations of windows for screen readers";
    TProgram P;
    EXPECT_EQ(Accessible(P.Control("L1"), true), FirstFieldDescription);
    EXPECT_EQ(Accessible(P.Control("L2"), true), SecondFieldDescription);
}

TEST(Window, TabAndShiftTabGoRoundTheControls)
{
    TProgram P;
    for (const std::string_view Next : TabOrder) {
        P.Key(VK_TAB);
        EXPECT_TRUE(WaitUntil([&] { return P.FocusName() == Next; }))
            << Next << " " << P.FocusName();
    }
    for (const std::string_view Next : ShiftTabOrder) {
        P.Key(VK_TAB, VK_SHIFT);
        EXPECT_TRUE(WaitUntil([&] { return P.FocusName() == Next; }))
            << Next << " " << P.FocusName();
    }
}

TEST(Window, ArrowsSelectTheNextOrPreviousOptionRoundTheGroup)
{
    TProgram P;
    for (const TArrowCase& Case : ArrowCases) {
        SCOPED_TRACE(Case.Name);
        HWND Start = P.Control("option " + std::to_string(Case.Start));
        P.ClickCentre(Start);
        ASSERT_TRUE(WaitUntil([&] { return P.SelectedOption() == Case.Start; }));
        P.Key(VirtualKeyOf(Case.Key));
        EXPECT_TRUE(WaitUntil([&] { return P.SelectedOption() == Case.Selected; }))
            << P.SelectedOption();
        EXPECT_EQ(P.FocusName(), "RG");
        EXPECT_EQ(P.FocusWindow(), P.Control("option " + std::to_string(Case.Selected)));
    }
}

TEST(Window, AClickAnywhereInAnOptionsCellSelectsIt)
{
    TProgram P;
    const int TextHeight = TextHeightOf(P);
    for (const TCellClickCase& Case : CellClickCases) {
        SCOPED_TRACE(Case.Name);
        const POINT At{WindowRules::ScaleByTextHeight(Case.At.Left, TextHeight, DesignTextHeight),
                       WindowRules::ScaleByTextHeight(Case.At.Top, TextHeight, DesignTextHeight)};
        P.Click(P.Control("option " + std::to_string(Case.Option)), At);
        EXPECT_TRUE(WaitUntil([&] { return P.SelectedOption() == Case.Option; }))
            << P.SelectedOption();
    }
}

TEST(Window, OnlyEnterAndSpaceOnOkRunTheCommand)
{
    for (const TKeyCase& Case : KeyCases) {
        SCOPED_TRACE(Case.Name);
        TProgram P;
        TypeInto(P, "L1", OkKeyFirst);
        TypeInto(P, "L2", OkKeySecond);
        P.FocusByTab(Case.Focus);
        ASSERT_EQ(P.FocusName(), Case.Focus);
        P.Key(VirtualKeyOf(Case.Key), 0, Case.Key == TKey::KeypadEnter);
        if (Case.Runs) {
            EXPECT_TRUE(WaitUntil([&] { return ListText(P) == TextOfLines(OkKeyLines, "\r\n"); }))
                << ListText(P);
        } else {
            AfterEarlierKeys(P);
            EXPECT_EQ(ListText(P), "");
            EXPECT_TRUE(IsWindowVisible(P.Window()));
        }
    }
}

TEST(Window, TypedNumbersGiveTheirLinesEachEndingInALineBreak)
{
    TProgram P;
    for (const TResultCase& Case : ResultCases) {
        SCOPED_TRACE(Case.Name);
        TypeInto(P, "L1", Case.First);
        TypeInto(P, "L2", Case.Second);
        P.ClickCentre(P.Control("option " + std::to_string(Case.Option)));
        ASSERT_TRUE(WaitUntil([&] { return P.SelectedOption() == Case.Option; }));
        P.ClickCentre(P.Control("Button1"));
        EXPECT_TRUE(WaitUntil([&] { return ListText(P) == TextOfLines(Case.Lines, "\r\n"); }))
            << ListText(P);
    }
}

TEST(ErrorBox, ShowsTheMessageWithAFullStopKeepsTheLinesAndGivesTheFocusBack)
{
    TProgram P;
    for (const TErrorCase& Case : ErrorCases) {
        SCOPED_TRACE(Case.Name);
        HWND Box = OpenBoxFor(P, Case.First, Case.Second);
        ASSERT_NE(Box, nullptr);
        EXPECT_EQ(TextOf(Box), Title());
        EXPECT_TRUE(Shows(Box, Case.Message));
        EXPECT_FALSE(IsWindowEnabled(P.Window()));
        EXPECT_EQ(ListText(P), TextOfLines(Case.LinesBefore, "\r\n"));
        P.Key(VK_RETURN);
        EXPECT_TRUE(WaitUntil([&] { return P.ErrorBox() == nullptr; }));
        EXPECT_TRUE(WaitUntil([&] { return P.FocusName() == "Button1"; })) << P.FocusName();
        EXPECT_TRUE(IsWindowEnabled(P.Window()));
        EXPECT_EQ(ListText(P), TextOfLines(Case.LinesBefore, "\r\n"));
    }
}

TEST(ErrorBox, ShowsTheWholeMessageWithinTheScreen)
{
    TProgram P;
    for (const TWholeMessageCase& Case : WholeMessageCases) {
        SCOPED_TRACE(Case.Name);
        if (Case.Field.find('\0') != std::string::npos)
            continue; // a Windows edit's text ends at its first NUL: no user can type one
        HWND Box = OpenBoxFor(P, Case.Field, "1");
        ASSERT_NE(Box, nullptr);
        EXPECT_TRUE(Shows(Box, NotANumberMessage(Case.Field)));
        RECT Outer{};
        GetWindowRect(Box, &Outer);
        if (!UnderWine()) { // Wine's box never breaks a word: it grows past the screen instead
            EXPECT_GE(Outer.left, GetSystemMetrics(SM_XVIRTUALSCREEN));
            EXPECT_LE(Outer.right,
                      GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN));
            EXPECT_GE(Outer.top, GetSystemMetrics(SM_YVIRTUALSCREEN));
            EXPECT_LE(Outer.bottom,
                      GetSystemMetrics(SM_YVIRTUALSCREEN) + GetSystemMetrics(SM_CYVIRTUALSCREEN));
        }
        P.Key(VK_RETURN);
        ASSERT_TRUE(WaitUntil([&] { return P.ErrorBox() == nullptr; }));
    }
}

// Windows' own box puts itself on the clipboard on Ctrl+C; Wine's copies nothing.
TEST(ErrorBox, CopiesItselfInTheSystemsFormat)
{
    TProgram P;
    const TErrorCase& Case = ErrorCases.front();
    HWND Box = OpenBoxFor(P, Case.First, Case.Second);
    ASSERT_NE(Box, nullptr);
    if (OpenClipboard(nullptr)) {
        EmptyClipboard();
        CloseClipboard();
    }
    P.Key('C', VK_CONTROL);
    P.Key(VK_RETURN);
    ASSERT_TRUE(WaitUntil([&] { return P.ErrorBox() == nullptr; }));
    const std::string Copied = ClipboardText();
    if (Copied.empty())
        GTEST_SKIP() << "this system's message box copies nothing";
    EXPECT_EQ(Copied, WindowRules::MessageBoxClipboardText(Title(), std::string(Case.Message), "OK",
                                                           "\r\n"));
}

int wmain(int Argc, wchar_t** Argv)
{
    testing::InitGoogleTest(&Argc, Argv);
    if (Argc < 2) {
        fputws(L"usage: window_test PROGRAM.exe\n", stderr);
        return 2;
    }
    ProgramPath = Argv[1];
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); // for the accessible objects
    using TSetContext = BOOL(WINAPI*)(HANDLE);
    if (const auto Set = reinterpret_cast<TSetContext>(reinterpret_cast<void (*)()>(
            GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetProcessDpiAwarenessContext"))))
        Set(reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-4))); // read pixels as they are
    return RUN_ALL_TESTS();
}
