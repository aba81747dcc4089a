#include "win32windowdriver.h"

#include "detail/input.h"
#include "detail/program.h"
#include "detail/readings.h"
#include "detail/windows.h"
#include "win32support.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

using namespace WindowCases;

TWindowDriver::TWindowDriver(std::unique_ptr<TImpl> Impl) : FImpl(std::move(Impl)) {}

// Closes the window; the program ends in the background (see EndEveryProgram).
TWindowDriver::~TWindowDriver() = default;

std::unique_ptr<TWindowDriver> StartWindow(const std::wstring& Arguments)
{
    return std::make_unique<TWindowDriver>(std::make_unique<TWindowDriver::TImpl>(Arguments));
}

std::unique_ptr<TWindowDriver> StartWindow()
{
    return StartWindow(L"");
}

HWND WindowOf(const TWindowDriver& W)
{
    return W.Impl().Program.Window();
}

DWORD CloseProgram(TWindowDriver& W)
{
    return W.Impl().Program.Close();
}

HWND TWindowDriver::TImpl::Handle(std::string_view Name) const
{
    HWND Found = Program.Control(Name);
    if (!Found)
        throw std::invalid_argument("the window has no control " + std::string(Name));
    return Found;
}

void TWindowDriver::Press(TKey Key, TModifier Modifier)
{
    const WORD Held = Modifier == TModifier::Shift     ? VK_SHIFT
                      : Modifier == TModifier::Control ? VK_CONTROL
                                                       : 0;
    // The keypad's Enter is the extended Enter key.
    SendKey(VirtualKeyOf(Key), Held, Key == TKey::KeypadEnter);
}

void TWindowDriver::Press(TArrow Key)
{
    SendKey(VirtualKeyOf(Key));
}

void TWindowDriver::PressWithControl(char Letter)
{
    SendKey(static_cast<WORD>(Letter), VK_CONTROL);
}

void TWindowDriver::Type(std::string_view Text)
{
    SendText(Text);
}

void TWindowDriver::Click(std::string_view Control, TPoint At)
{
    RECT Bounds{};
    GetWindowRect(Impl().Handle(Control), &Bounds);
    SendClick({Bounds.left + At.Left, Bounds.top + At.Top});
}

void TWindowDriver::ClickCentre(std::string_view Control)
{
    const TRect Bounds = Place(Control);
    Click(Control, {Bounds.Width / 2, Bounds.Height / 2});
}

// A Windows edit keeps its text up to the first NUL of what it is given.
void TWindowDriver::SetText(std::string_view Field, std::string_view Text)
{
    const std::wstring Wide = Utf16(Text);
    SendMessageW(Impl().Handle(Field), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Wide.c_str()));
}

// Tab moves the focus on only once every input before it has been handled, and Shift+Tab
// brings it back, so that later keys go where the earlier ones went.
void TWindowDriver::AfterEarlierInput()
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

std::string TWindowDriver::FocusName() const
{
    return Impl().Program.FocusName();
}

int TWindowDriver::FocusedOption() const
{
    HWND Focus = Impl().Program.FocusWindow();
    for (int K = 0; K < static_cast<int>(OptionCaptions.size()); ++K) {
        if (Focus && Impl().Program.Control("option " + std::to_string(K)) == Focus)
            return K;
    }
    return -1;
}

int TWindowDriver::SelectedOption() const
{
    return Impl().Program.SelectedOption();
}

std::string TWindowDriver::Text(std::string_view Control) const
{
    return TextOf(Impl().Handle(Control));
}

std::string_view TWindowDriver::LineEnd() const
{
    return "\r\n";
}

std::string TWindowDriver::Caption() const
{
    return TextOf(Impl().Program.Window());
}

std::string TWindowDriver::ProgramFile() const
{
    return Utf8(ProgramPath);
}

TRect TWindowDriver::Place(std::string_view Control) const
{
    return Impl().Program.Place(Impl().Handle(Control));
}

TRect TWindowDriver::ClientArea() const
{
    return Impl().Program.ClientArea();
}

TRect TWindowDriver::Frame() const
{
    const RECT Frame = FrameBounds(Impl().Program.Window());
    return {Frame.left, Frame.top, Frame.right - Frame.left, Frame.bottom - Frame.top};
}

TRect TWindowDriver::Desktop() const
{
    return {GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
            GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

bool TWindowDriver::Visible() const
{
    return IsWindowVisible(Impl().Program.Window());
}

bool TWindowDriver::TakesInput() const
{
    return IsWindowEnabled(Impl().Program.Window());
}

std::string TWindowDriver::AccessibleName(std::string_view Control) const
{
    return Accessible(Impl().Handle(Control), false);
}

std::string TWindowDriver::AccessibleDescription(std::string_view Control) const
{
    return Accessible(Impl().Handle(Control), true);
}

std::string TWindowDriver::ClipboardText() const
{
    return ::ClipboardText();
}

void TWindowDriver::SetClipboardText(std::string_view Text)
{
    ::SetClipboardText(Text);
}

bool TWindowDriver::BoxOpen() const
{
    return Impl().Program.ErrorBox() != nullptr;
}

TBoxRead TWindowDriver::ReadBox() const
{
    HWND Box = Impl().Program.ErrorBox();
    if (!Box)
        throw std::logic_error("no box is open to read");
    return ::ReadBox(Box);
}

// The system's box lays its message out itself: what ReadBox reads of it is all there is.
void TWindowDriver::ExpectBoxShowsWhole(std::string_view) const {}

// Every Windows edit's text ends at its first NUL; the rest is what Wine lacks of Windows: its
// box never breaks a word but grows past the screen, copies nothing on Ctrl+C, and it keeps no
// annotations of windows for screen readers.
TWindowLimits TWindowDriver::Limits() const
{
    const bool Wine = UnderWine();
    return {.FieldTextEndsAtNul = true,
            .BoxMayOutgrowTheScreen = Wine,
            .BoxMayCopyNothing = Wine,
            .KeepsNoDescriptions = Wine};
}
