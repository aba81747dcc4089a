#include "win32windowdriver.h"

#include "detail/input.h"
#include "detail/program.h"
#include "detail/readings.h"
#include "detail/windows.h"
#include "polluntil.h"
#include "win32support.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace WindowCases;

TWin32WindowDriver::TWin32WindowDriver(const std::wstring& Arguments)
    : FProgram(std::make_unique<TProgram>(Arguments))
{
}

TWin32WindowDriver::~TWin32WindowDriver() = default;

std::unique_ptr<TWindowDriver> StartWindow()
{
    return std::make_unique<TWin32WindowDriver>();
}

HWND TWin32WindowDriver::Window() const
{
    return FProgram->Window();
}

DWORD TWin32WindowDriver::Close()
{
    return FProgram->Close();
}

HWND TWin32WindowDriver::Handle(std::string_view Name) const
{
    HWND Found = FProgram->Control(Name);
    if (!Found)
        throw std::invalid_argument("the window has no control " + std::string(Name));
    return Found;
}

void TWin32WindowDriver::Press(TKey Key, TModifier Modifier)
{
    const WORD Held = Modifier == TModifier::Shift     ? VK_SHIFT
                      : Modifier == TModifier::Control ? VK_CONTROL
                                                       : 0;
    // The keypad's Enter is the extended Enter key.
    SendKey(VirtualKeyOf(Key), Held, Key == TKey::KeypadEnter);
}

void TWin32WindowDriver::Press(TArrow Key)
{
    SendKey(VirtualKeyOf(Key));
}

void TWin32WindowDriver::PressWithControl(char Letter)
{
    SendKey(static_cast<WORD>(Letter), VK_CONTROL);
}

void TWin32WindowDriver::Type(std::string_view Text)
{
    SendText(Text);
}

void TWin32WindowDriver::Click(std::string_view Control, TPoint At)
{
    RECT Bounds{};
    GetWindowRect(Handle(Control), &Bounds);
    SendClick({Bounds.left + At.Left, Bounds.top + At.Top});
}

void TWin32WindowDriver::ClickCentre(std::string_view Control)
{
    const TRect Bounds = Place(Control);
    Click(Control, {Bounds.Width / 2, Bounds.Height / 2});
}

// A Windows edit keeps its text up to the first NUL of what it is given.
void TWin32WindowDriver::SetText(std::string_view Field, std::string_view Text)
{
    const std::wstring Wide = Utf16(Text);
    SendMessageW(Handle(Field), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Wide.c_str()));
}

// Tab moves the focus on only once every input before it has been handled, and Shift+Tab
// brings it back, so that later keys go where the earlier ones went.
void TWin32WindowDriver::AfterEarlierInput()
{
    const std::string Before = FocusName();
    Press(TKey::Tab);
    if (!WaitUntil([&] { return FocusName() != Before; })) {
        ADD_FAILURE() << "Tab leaves the focus on '" << Before
                      << "': the input before it may not have been handled";
        return;
    }
    Press(TKey::Tab, TModifier::Shift);
    if (!WaitUntil([&] { return FocusName() == Before; }))
        ADD_FAILURE() << "Shift+Tab leaves the focus on '" << FocusName() << "', not on '" << Before
                      << "'";
}

bool TWin32WindowDriver::WaitUntil(const std::function<bool()>& Condition, double Seconds)
{
    return PollUntil(Condition, Seconds);
}

std::string TWin32WindowDriver::FocusName() const
{
    return FProgram->FocusName();
}

int TWin32WindowDriver::FocusedOption() const
{
    HWND Focus = FProgram->FocusWindow();
    for (int K = 0; K < static_cast<int>(OptionCaptions.size()); ++K) {
        if (Focus && FProgram->Control("option " + std::to_string(K)) == Focus)
            return K;
    }
    return -1;
}

int TWin32WindowDriver::SelectedOption() const
{
    return FProgram->SelectedOption();
}

std::string TWin32WindowDriver::Text(std::string_view Control) const
{
    return TextOf(Handle(Control));
}

std::string_view TWin32WindowDriver::LineEnd() const
{
    return "\r\n";
}

std::string TWin32WindowDriver::Caption() const
{
    return TextOf(Window());
}

std::string TWin32WindowDriver::ProgramFile() const
{
    return Utf8(ProgramPath);
}

TRect TWin32WindowDriver::Place(std::string_view Control) const
{
    return FProgram->Place(Handle(Control));
}

TRect TWin32WindowDriver::ClientArea() const
{
    return FProgram->ClientArea();
}

TRect TWin32WindowDriver::Frame() const
{
    const RECT Frame = FrameBounds(Window());
    return {Frame.left, Frame.top, Frame.right - Frame.left, Frame.bottom - Frame.top};
}

TRect TWin32WindowDriver::Desktop() const
{
    return {GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
            GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

bool TWin32WindowDriver::Visible() const
{
    return IsWindowVisible(Window());
}

bool TWin32WindowDriver::TakesInput() const
{
    return IsWindowEnabled(Window());
}

std::string TWin32WindowDriver::AccessibleName(std::string_view Control) const
{
    return Accessible(Handle(Control), false);
}

std::string TWin32WindowDriver::AccessibleDescription(std::string_view Control) const
{
    return Accessible(Handle(Control), true);
}

std::string TWin32WindowDriver::ClipboardText() const
{
    return ::ClipboardText();
}

void TWin32WindowDriver::SetClipboardText(std::string_view Text)
{
    ::SetClipboardText(Text);
}

bool TWin32WindowDriver::BoxOpen() const
{
    return FProgram->ErrorBox() != nullptr;
}

TBoxRead TWin32WindowDriver::ReadBox() const
{
    HWND Box = FProgram->ErrorBox();
    if (!Box)
        throw std::logic_error("no box is open to read");
    return ::ReadBox(Box);
}

// The system's box lays its message out itself: what ReadBox reads of it is all there is.
void TWin32WindowDriver::ExpectBoxShowsWhole(std::string_view) const {}

// Every Windows edit's text ends at its first NUL; the rest is what Wine lacks of Windows: its
// box never breaks a word but grows past the screen, copies nothing on Ctrl+C, and it keeps no
// annotations of windows for screen readers.
TWindowLimits TWin32WindowDriver::Limits() const
{
    const bool Wine = UnderWine();
    return {.FieldTextEndsAtNul = true,
            .BoxMayOutgrowTheScreen = Wine,
            .BoxMayCopyNothing = Wine,
            .KeepsNoDescriptions = Wine};
}
