/*
 * Runs the program under test as a process of its own and works it through window messages and the
 * system's input queue. A TProgram starts the process, polls until the main window shows and has a
 * focus, and then looks its controls up afresh on each call by class, style, caption and order
 * among their siblings. Keys and clicks are only queued when the sending methods return, so
 * callers poll with WaitUntil for the effect. The destructor closes the window and leaves the
 * process in a shared list for EndEveryProgram, while Close waits for the exit status at once.
 */
#include "windowdriver.h"

#include "dpi.h"
#include "windowcases.h"

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

// Must be set before the first TProgram is made, which uses it both as the file to start and as
// the quoted first word of the command line.
std::wstring ProgramPath;

// Condition is tested before the clock, so one that already holds succeeds even with Seconds at 0.
// It is called about every 10 ms and must bear being repeated.
bool WaitUntil(const std::function<bool()>& Condition, double Seconds)
{
    const auto End = std::chrono::steady_clock::now() + std::chrono::duration<double>(Seconds);
    while (!Condition()) {
        if (std::chrono::steady_clock::now() > End)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// Asks by message because GetWindowText does not fetch the text of a control in another process.
// The buffer has room for the closing null, which WM_GETTEXT counts in the size but not in its
// result: for "12" the buffer holds 3 characters, 2 are copied, and the string is cut to 2.
std::string TextOf(HWND Window)
{
    const auto Length = SendMessageW(Window, WM_GETTEXTLENGTH, 0, 0);
    std::wstring Text(static_cast<std::size_t>(Length) + 1, L'\0');
    const auto Copied = SendMessageW(Window, WM_GETTEXT, static_cast<WPARAM>(Text.size()),
                                     reinterpret_cast<LPARAM>(Text.data()));
    Text.resize(static_cast<std::size_t>(Copied));
    return Utf8(Text);
}

namespace {

std::wstring ClassOf(HWND Window)
{
    wchar_t Name[64] = {};
    GetClassNameW(Window, Name, 64);
    return Name;
}

// Ignores case, as the system does with class names.
bool IsClass(HWND Window, const wchar_t* Class)
{
    return lstrcmpiW(ClassOf(Window).c_str(), Class) == 0;
}

// The window's caption as the system keeps it, read without a message to its thread.
std::wstring CaptionOf(HWND Window)
{
    wchar_t Text[256] = {};
    InternalGetWindowText(Window, Text, 256);
    return Text;
}

BOOL CALLBACK AddWindow(HWND Window, LPARAM Windows)
{
    reinterpret_cast<std::vector<HWND>*>(Windows)->push_back(Window);
    return TRUE;
}

// The answer for other classes is -1 because 0 is itself a type, BS_PUSHBUTTON.
LONG ButtonType(HWND Window)
{
    return IsClass(Window, L"Button") ? (GetWindowLongW(Window, GWL_STYLE) & BS_TYPEMASK) : -1;
}

// Direct children only, in their Z order. EditNamed relies on that order to pair a caption with
// its field, and Options to number the radio buttons.
std::vector<HWND> Children(HWND Parent)
{
    std::vector<HWND> All;
    for (HWND Child = GetWindow(Parent, GW_CHILD); Child; Child = GetWindow(Child, GW_HWNDNEXT))
        All.push_back(Child);
    return All;
}

// The edit that follows a static text of this caption: the one screen readers name by it.
HWND EditNamed(HWND Parent, std::string_view Caption)
{
    const std::vector<HWND> All = Children(Parent);
    // Written as K + 1 < size, since size - 1 would wrap round to a huge number for a window
    // without children.
    for (std::size_t K = 0; K + 1 < All.size(); ++K) {
        if (IsClass(All[K], L"Static") && TextOf(All[K]) == Caption && IsClass(All[K + 1], L"Edit"))
            return All[K + 1];
    }
    return nullptr;
}

HWND ChildWhere(HWND Parent, const std::function<bool(HWND)>& Matches)
{
    for (HWND Child : Children(Parent)) {
        if (Matches(Child))
            return Child;
    }
    return nullptr;
}

std::vector<HWND> Options(HWND Parent)
{
    std::vector<HWND> Found;
    for (HWND Child : Children(Parent)) {
        if (ButtonType(Child) == BS_AUTORADIOBUTTON)
            Found.push_back(Child);
    }
    return Found;
}

// One SendInput call for the whole list keeps other input from getting in between, such as between
// a modifier and its key.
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

// With KEYEVENTF_UNICODE the virtual key has to be 0 and the scan code carries the UTF-16 unit, so
// the text does not depend on the keyboard layout.
INPUT CharInput(wchar_t Character, bool Up)
{
    INPUT Input = KeyInput(0, Up, KEYEVENTF_UNICODE);
    Input.ki.wScan = Character;
    return Input;
}

// A coordinate on the whole desktop in the 0..65535 scale of absolute mouse input, rounded up
// so that the system's rounding down lands on the pixel itself.
LONG Absolute(int Pixel, int DesktopStart, int DesktopLength)
{
    // On a desktop 1920 wide, pixel 100 gives 3414, which the system turns back into 3414 * 1920 /
    // 65536 = 100. Rounded down it would be 3413 and land on pixel 99. The product is taken in
    // long long because 32 bits overflow from pixel 32768 on.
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
    // MOUSEEVENTF_VIRTUALDESK spreads the scale over all monitors, matching the virtual screen
    // metrics above; without it the scale would cover the primary monitor alone.
    Input.mi.dwFlags = Flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK;
    return Input;
}

bool CursorAt(POINT At)
{
    POINT Cursor{};
    return GetCursorPos(&Cursor) && Cursor.x == At.x && Cursor.y == At.y;
}

// Other programs may show the same caption and this process may have other windows, so the
// process, the visibility and the caption must all fit.
HWND FindMainWindow(DWORD ProcessId)
{
    const std::wstring Caption = Utf16(WindowCases::Caption);
    return TopLevelWindow(nullptr, [&](HWND Window) {
        DWORD Owner = 0;
        GetWindowThreadProcessId(Window, &Owner);
        return Owner == ProcessId && IsWindowVisible(Window) && CaptionOf(Window) == Caption;
    });
}

} // namespace

HWND TopLevelWindow(const wchar_t* Class, const std::function<bool(HWND)>& Matches)
{
    // A listed window may be gone by the time it is tested. Its class then reads as empty and
    // matches no class asked for.
    std::vector<HWND> All;
    EnumWindows(AddWindow, reinterpret_cast<LPARAM>(&All));
    for (HWND Window : All) {
        if ((!Class || IsClass(Window, Class)) && Matches(Window))
            return Window;
    }
    return nullptr;
}

TProgram::TProgram(const std::wstring& Arguments)
{
    // The quotes keep a path with spaces one word. The string is a local, writable one because
    // CreateProcessW may change the command line it is given.
    std::wstring CommandLine = L"\"";
    CommandLine.append(ProgramPath).append(L"\" ").append(Arguments);
    STARTUPINFOW Startup{};
    Startup.cb = sizeof Startup;
    // Wine has once refused to start the program under load, all checks of the test still to
    // come: the start is asked for again, a few times, before the test fails on it.
    bool Started = false;
    DWORD Error = 0;
    for (int Attempt = 0; Attempt < 3 && !Started; ++Attempt) {
        if (Attempt > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        Started = CreateProcessW(ProgramPath.c_str(), CommandLine.data(), nullptr, nullptr, FALSE,
                                 0, nullptr, nullptr, &Startup, &FProcess) != 0;
        // Read straight after the call, before another system call can overwrite it.
        Error = Started ? 0 : GetLastError();
    }
    if (!Started)
        throw std::runtime_error("the program does not start: error " + std::to_string(Error));
    // The condition stores what it finds, so FWindow is the window, or null once 30 seconds have
    // passed.
    WaitUntil([this] { return (FWindow = FindMainWindow(FProcess.dwProcessId)) != nullptr; }, 30);
    if (!FWindow)
        throw std::runtime_error("the program shows no window");
    SetForegroundWindow(FWindow);
    // Keys sent before a control has the focus would miss the window. Any focus will do here, even
    // one FocusName can only call "?".
    WaitUntil([this] { return !FocusName().empty(); });
}

namespace {

// Owns the process and thread handles of programs whose TProgram is gone, until End closes them.
std::vector<PROCESS_INFORMATION> Ending;

// The box is answered before the window is told to close. Both messages are posted, so a busy
// program does not hold up the caller.
void PostClose(HWND Window, HWND Box)
{
    if (Box)
        PostMessageW(Box, WM_COMMAND, IDOK, 0);
    PostMessageW(Window, WM_CLOSE, 0, 0);
}

// A program still running after ten seconds is terminated with status 1. Both handles are closed
// here, so this may be called only once for a process.
DWORD End(const PROCESS_INFORMATION& Process)
{
    if (WaitForSingleObject(Process.hProcess, 10000) != WAIT_OBJECT_0)
        TerminateProcess(Process.hProcess, 1);
    DWORD Status = 1;
    GetExitCodeProcess(Process.hProcess, &Status);
    CloseHandle(Process.hThread);
    CloseHandle(Process.hProcess);
    return Status;
}

} // namespace

TProgram::~TProgram()
{
    if (!FProcess.hProcess)
        return;
    PostClose(FWindow, ErrorBox());
    // The window should be off the screen before the next test starts its program; the process
    // itself may go on a while longer.
    WaitUntil([this] { return !IsWindowVisible(FWindow); });
    Ending.push_back(FProcess);
}

DWORD TProgram::Close()
{
    PostClose(FWindow, ErrorBox());
    const DWORD Status = End(FProcess);
    // A cleared FProcess makes the destructor return early, so the handles are not closed a second
    // time.
    FProcess = {};
    return Status;
}

void EndEveryProgram()
{
    for (const PROCESS_INFORMATION& Process : Ending)
        End(Process);
    Ending.clear();
}

HWND TProgram::Control(std::string_view Name) const
{
    if (Name == "RG")
        return ChildWhere(FWindow, [](HWND C) { return ButtonType(C) == BS_GROUPBOX; });
    if (Name == "L1" || Name == "L2")
        return EditNamed(FWindow, Name);
    if (Name == "Memo1")
        return EditNamed(FWindow, WindowCases::ResultCaption);
    if (Name == "Button1")
        return ChildWhere(FWindow, [](HWND C) {
            // A push button has either style, depending on whether it is the default button.
            return ButtonType(C) == BS_PUSHBUTTON || ButtonType(C) == BS_DEFPUSHBUTTON;
        });
    if (Name == "Label1" || Name == "L1 caption" || Name == "L2 caption") {
        const std::string_view Text =
            Name == "Label1" ? WindowCases::ResultCaption : Name.substr(0, 2);
        return ChildWhere(FWindow,
                          [Text](HWND C) { return IsClass(C, L"Static") && TextOf(C) == Text; });
    }
    if (Name.starts_with("option ")) {
        const std::vector<HWND> All = Options(FWindow);
        // Only the last character is read, so K is a single digit: "option 3" gives index 3, the
        // fourth radio button.
        const auto K = static_cast<std::size_t>(Name.back() - '0');
        return K < All.size() ? All[K] : nullptr;
    }
    return nullptr;
}

// GetFocus would tell only of the calling thread, so the program's first thread is asked about
// instead.
HWND TProgram::FocusWindow() const
{
    GUITHREADINFO Info{};
    Info.cbSize = sizeof Info;
    return GetGUIThreadInfo(FProcess.dwThreadId, &Info) ? Info.hwndFocus : nullptr;
}

// "?" stands for a focus on some other window, as against "" for none. All options share "RG", so
// a move from one option to another does not change the name.
std::string TProgram::FocusName() const
{
    HWND Focus = FocusWindow();
    if (!Focus)
        return "";
    if (ButtonType(Focus) == BS_AUTORADIOBUTTON)
        return "RG";
    for (const char* Name : {"L1", "L2", "Button1", "Memo1"}) {
        if (Control(Name) == Focus)
            return Name;
    }
    return "?";
}

int TProgram::SelectedOption() const
{
    const std::vector<HWND> All = Options(FWindow);
    for (std::size_t K = 0; K < All.size(); ++K) {
        if (SendMessageW(All[K], BM_GETCHECK, 0, 0) == BST_CHECKED)
            return static_cast<int>(K);
    }
    return -1;
}

TRect TProgram::Place(HWND Child) const
{
    RECT Bounds{};
    GetWindowRect(Child, &Bounds);
    // The rectangle is mapped as two points from the screen to the client area. With the client
    // area's corner at (200, 150), a control from (210, 170) to (290, 195) gets the place {10, 20,
    // 80, 25}.
    MapWindowPoints(nullptr, FWindow, reinterpret_cast<POINT*>(&Bounds), 2);
    return {Bounds.left, Bounds.top, Bounds.right - Bounds.left, Bounds.bottom - Bounds.top};
}

TRect TProgram::ClientArea() const
{
    RECT Client{};
    GetClientRect(FWindow, &Client);
    return {0, 0, Client.right, Client.bottom};
}

RECT TProgram::Frame() const
{
    return FrameBounds(FWindow);
}

HWND TProgram::ErrorBox() const
{
    // #32770 is the system's dialog class, which message boxes have. The owner test leaves out the
    // boxes of other programs.
    return TopLevelWindow(L"#32770", [this](HWND Box) {
        return Box != FWindow && GetWindow(Box, GW_OWNER) == FWindow && IsWindowVisible(Box);
    });
}

void TProgram::Key(WORD VirtualKey, WORD Modifier, bool Extended) const
{
    // The extended flag is what tells the keypad's Enter from the main one, as both are VK_RETURN.
    const DWORD Flags = Extended ? KEYEVENTF_EXTENDEDKEY : 0;
    std::vector<INPUT> Inputs;
    if (Modifier)
        Inputs.push_back(KeyInput(Modifier, false));
    Inputs.push_back(KeyInput(VirtualKey, false, Flags));
    Inputs.push_back(KeyInput(VirtualKey, true, Flags));
    if (Modifier)
        Inputs.push_back(KeyInput(Modifier, true));
    Send(Inputs);
}

void TProgram::Type(std::string_view Text) const
{
    std::vector<INPUT> Inputs;
    for (wchar_t Character : Utf16(Text)) {
        Inputs.push_back(CharInput(Character, false));
        Inputs.push_back(CharInput(Character, true));
    }
    Send(Inputs);
}

// The pointer is moved there first and the button pressed only once it has arrived.
void TProgram::Click(HWND Child, POINT InControl) const
{
    RECT Bounds{};
    GetWindowRect(Child, &Bounds);
    const POINT At{Bounds.left + InControl.x, Bounds.top + InControl.y};
    Send({MouseInput(At, 0)});
    WaitUntil([At] { return CursorAt(At); });
    Send({MouseInput(At, MOUSEEVENTF_LEFTDOWN), MouseInput(At, MOUSEEVENTF_LEFTUP)});
}

void TProgram::ClickCentre(HWND Child) const
{
    const TRect Bounds = Place(Child);
    Click(Child, {Bounds.Width / 2, Bounds.Height / 2});
}

void TProgram::FocusByTab(std::string_view Name) const
{
    // The number of steps is bounded, so a name that Tab never reaches ends the loop without an
    // error. Each step waits for the focus to move; otherwise the old name would be read again and
    // one Tab too many sent.
    for (std::size_t Step = 0; Step < WindowCases::TabOrder.size() && FocusName() != Name; ++Step) {
        const std::string Before = FocusName();
        Key(VK_TAB);
        WaitUntil([&] { return FocusName() != Before; });
    }
}
