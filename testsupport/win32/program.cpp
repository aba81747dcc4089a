/*
 * Starts the tested program as a separate process and finds its windows from outside by process
 * id, class, caption and child order. The constructor waits for a known control to have the focus,
 * since simulated keys go wherever the focus is. The process handles have one owner at a time:
 * TProgram holds them until Close ends the process at once, or the destructor moves them to the
 * shared list Ending, which EndEveryProgram drains.
 */
#include "detail/program.h"

#include "detail/windows.h"
#include "polluntil.h"
#include "win32support.h"
#include "win32windowdriver.h"
#include "windowcases.h"

#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

std::wstring ProgramPath;

namespace {

// The window's caption as the system keeps it, read without a message to its thread.
std::wstring CaptionOf(HWND Window)
{
    wchar_t Text[256] = {};
    InternalGetWindowText(Window, Text, 256);
    return Text;
}

// Caption and visibility are checked besides the process id, so another top-level window of the
// same process is not taken for the main one.
HWND FindMainWindow(DWORD ProcessId)
{
    const std::wstring Caption = Utf16(WindowCases::Caption);
    return TopLevelWindow(nullptr, [&](HWND Window) {
        DWORD Owner = 0;
        GetWindowThreadProcessId(Window, &Owner);
        return Owner == ProcessId && IsWindowVisible(Window) && CaptionOf(Window) == Caption;
    });
}

// Wine has once refused to start the program under load, all checks of the test still to come:
// the start is asked for again, a few times, before the test fails on it.
PROCESS_INFORMATION Start(const std::wstring& Arguments)
{
    // The path is quoted because it may hold spaces. The line is kept in a writable string, since
    // CreateProcessW may change the buffer it is given.
    std::wstring CommandLine = L"\"";
    CommandLine.append(ProgramPath).append(L"\" ").append(Arguments);
    STARTUPINFOW Startup{};
    Startup.cb = sizeof Startup;
    PROCESS_INFORMATION Process{};
    DWORD Error = 0;
    for (int Attempt = 0; Attempt < 3; ++Attempt) {
        if (Attempt > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        if (CreateProcessW(ProgramPath.c_str(), CommandLine.data(), nullptr, nullptr, FALSE, 0,
                           nullptr, nullptr, &Startup, &Process))
            return Process;
        Error = GetLastError();
    }
    throw std::runtime_error("the program does not start: error " + std::to_string(Error));
}

// Processes given up by their TProgram with the handles still open; End must run once for each.
std::vector<PROCESS_INFORMATION> Ending;

// An open box is answered with OK first, as a modal box keeps its owner disabled. Posting returns
// at once, even while the program is busy.
void PostClose(HWND Window, HWND Box)
{
    if (Box)
        PostMessageW(Box, WM_COMMAND, IDOK, 0);
    PostMessageW(Window, WM_CLOSE, 0, 0);
}

// Waits up to ten seconds, then kills the process with status 1. Both handles are closed here, so
// the caller must not use them or end the same process again.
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

// The edit that follows a static text of this caption: the one screen readers name by it.
HWND EditNamed(HWND Parent, std::string_view Caption)
{
    const std::vector<HWND> All = Children(Parent);
    // The bound is K + 1 < size, not K < size - 1: the unsigned subtraction would wrap for a
    // window without children.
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

// The child order gives the options their numbers, both for "option K" in Control and for the
// result of SelectedOption.
std::vector<HWND> Options(HWND Parent)
{
    std::vector<HWND> Found;
    for (HWND Child : Children(Parent)) {
        if (ButtonType(Child) == BS_AUTORADIOBUTTON)
            Found.push_back(Child);
    }
    return Found;
}

} // namespace

TProgram::TProgram(const std::wstring& Arguments) : FProcess(Start(Arguments))
{
    PollUntil([this] { return (FWindow = FindMainWindow(FProcess.dwProcessId)) != nullptr; }, 30);
    if (!FWindow) {
        // The destructor does not run when the constructor throws, so the handles are handed over
        // here.
        Ending.push_back(FProcess);
        throw std::runtime_error("the program shows no window");
    }
    SetForegroundWindow(FWindow);
    PollUntil([this] { return !FocusName().empty(); }, 10);
}

TProgram::~TProgram()
{
    if (!FProcess.hProcess)
        return;
    PostClose(FWindow, ErrorBox());
    PollUntil([this] { return !IsWindowVisible(FWindow); }, 10);
    Ending.push_back(FProcess);
}

DWORD TProgram::Close()
{
    PostClose(FWindow, ErrorBox());
    const DWORD Status = End(FProcess);
    // Marks the handles as gone, so that the destructor does nothing after Close.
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
            return ButtonType(C) == BS_PUSHBUTTON || ButtonType(C) == BS_DEFPUSHBUTTON;
        });
    if (Name == "Label1" || Name == "L1 caption" || Name == "L2 caption") {
        const std::string_view Text =
            Name == "Label1" ? WindowCases::ResultCaption : Name.substr(0, 2);
        return ChildWhere(FWindow,
                          [Text](HWND C) { return IsClass(C, L"Static") && TextOf(C) == Text; });
    }
    if (Name.starts_with("option ") && Name.size() == 8) {
        const std::vector<HWND> All = Options(FWindow);
        // "option 2" gives K = 2. A last character below '0' wraps to a huge index and so, like a
        // digit past the last option, yields null.
        const auto K = static_cast<std::size_t>(Name.back() - '0');
        return K < All.size() ? All[K] : nullptr;
    }
    return nullptr;
}

HWND TProgram::FocusWindow() const
{
    GUITHREADINFO Info{};
    Info.cbSize = sizeof Info;
    // Asked of the program's first thread by its id, as GetFocus sees just the caller's own
    // message queue.
    return GetGUIThreadInfo(FProcess.dwThreadId, &Info) ? Info.hwndFocus : nullptr;
}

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
    return "";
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
    // Both corners are mapped in one call, from the screen (null) to the window's client area.
    MapWindowPoints(nullptr, FWindow, reinterpret_cast<POINT*>(&Bounds), 2);
    return {Bounds.left, Bounds.top, Bounds.right - Bounds.left, Bounds.bottom - Bounds.top};
}

TRect TProgram::ClientArea() const
{
    RECT Client{};
    GetClientRect(FWindow, &Client);
    return {0, 0, Client.right, Client.bottom};
}

HWND TProgram::ErrorBox() const
{
    // #32770 is the system's dialog class, which message boxes share with other dialogs; the owner
    // ties the box to this window.
    return TopLevelWindow(L"#32770", [this](HWND Box) {
        return Box != FWindow && GetWindow(Box, GW_OWNER) == FWindow && IsWindowVisible(Box);
    });
}
