/*
 * Turns keys, text and clicks into INPUT records and hands them to the system's input queue, so
 * they reach whichever window has the focus or lies under the pointer. The helpers build single
 * records; SendKey, SendText and SendClick put them in order and pass them to Send. Nothing here
 * waits for the receiving program to handle the input.
 */
#include "detail/input.h"

#include "detail/windows.h"
#include "polluntil.h"
#include "win32support.h"

#include <vector>

using namespace WindowCases;

namespace {

void Send(std::vector<INPUT> Inputs)
{
    SendInput(static_cast<UINT>(Inputs.size()), Inputs.data(), sizeof(INPUT));
}

INPUT KeyInput(WORD VirtualKey, bool Up, DWORD Flags = 0)
{
    INPUT Input{};
    Input.type = INPUT_KEYBOARD;
    Input.ki.wVk = VirtualKey;
    Input.ki.dwFlags = Flags | (Up ? KEYEVENTF_KEYUP : 0);
    return Input;
}

INPUT CharInput(wchar_t Character, bool Up)
{
    // With KEYEVENTF_UNICODE the virtual key must be 0 and the character travels in the scan code
    // field.
    INPUT Input = KeyInput(0, Up, KEYEVENTF_UNICODE);
    Input.ki.wScan = Character;
    return Input;
}

// A coordinate on the whole desktop in the 0..65535 scale of absolute mouse input, rounded up
// so that the system's rounding down lands on the pixel itself.
LONG Absolute(int Pixel, int DesktopStart, int DesktopLength)
{
    // Pixel 100 of a desktop 1920 wide gives (6553600 + 1919) / 1920 = 3414, and 3414 * 1920 /
    // 65536 is 100 again; plain division would give 3413, which lands on 99. The product needs
    // long long, as 32 bits overflow from pixel 32768 on.
    return static_cast<LONG>(
        (static_cast<long long>(Pixel - DesktopStart) * 65536 + DesktopLength - 1) / DesktopLength);
}

INPUT MouseInput(POINT At, DWORD Flags)
{
    INPUT Input{};
    Input.type = INPUT_MOUSE;
    Input.mi.dx =
        Absolute(At.x, GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_CXVIRTUALSCREEN));
    Input.mi.dy =
        Absolute(At.y, GetSystemMetrics(SM_YVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN));
    Input.mi.dwFlags = Flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK;
    return Input;
}

bool CursorAt(POINT At)
{
    POINT Cursor{};
    return GetCursorPos(&Cursor) && Cursor.x == At.x && Cursor.y == At.y;
}

} // namespace

void SendKey(WORD VirtualKey, WORD Modifier, bool Extended)
{
    const DWORD Flags = Extended ? KEYEVENTF_EXTENDEDKEY : 0;
    std::vector<INPUT> Inputs;
    // The modifier goes down first and up last, all in one batch, so no other input slips in
    // between.
    if (Modifier)
        Inputs.push_back(KeyInput(Modifier, false));
    Inputs.push_back(KeyInput(VirtualKey, false, Flags));
    Inputs.push_back(KeyInput(VirtualKey, true, Flags));
    if (Modifier)
        Inputs.push_back(KeyInput(Modifier, true));
    Send(Inputs);
}

void SendText(std::string_view Text)
{
    std::vector<INPUT> Inputs;
    // One press and release per UTF-16 unit: a character outside the basic plane goes as its two
    // surrogates in turn.
    for (wchar_t Character : Utf16(Text)) {
        Inputs.push_back(CharInput(Character, false));
        Inputs.push_back(CharInput(Character, true));
    }
    Send(Inputs);
}

// The pointer is moved there first and the button pressed only once it has arrived.
void SendClick(POINT At)
{
    Send({MouseInput(At, 0)});
    PollUntil([At] { return CursorAt(At); }, 10);
    Send({MouseInput(At, MOUSEEVENTF_LEFTDOWN), MouseInput(At, MOUSEEVENTF_LEFTUP)});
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
