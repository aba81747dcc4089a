#include "detail/dpi.h"
#include "detail/impl.h"
#include "win32support.h"

#include <commctrl.h>
#include <objbase.h>

std::string Backend::ProgramFile()
{
    std::wstring Path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD Length =
            GetModuleFileNameW(nullptr, Path.data(), static_cast<DWORD>(Path.size()));
        if (Length < Path.size()) {
            Path.resize(Length);
            return Utf8(Path);
        }
        Path.resize(Path.size() * 2);
    }
}

namespace {

// The program's icon resource at the size the system asks for, or null in a program without one.
HICON MainIcon(int WidthMetric, int HeightMetric)
{
    return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON,
                                         GetSystemMetrics(WidthMetric),
                                         GetSystemMetrics(HeightMetric), LR_DEFAULTCOLOR));
}

} // namespace

TApplication::TImpl::TImpl()
{
    BecomePerMonitorDpiAware();
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); // for the screen readers' annotations
    const INITCOMMONCONTROLSEX Classes{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&Classes);
}

TApplication::TImpl::~TImpl()
{
    if (LargeIcon)
        DestroyIcon(LargeIcon);
    if (SmallIcon)
        DestroyIcon(SmallIcon);
    CoUninitialize();
}

TImplPtr<TApplication::TImpl> Backend::NewApplication(int& /*Argc*/, char** /*Argv*/)
{
    return NewImpl<TApplication::TImpl>();
}

void DeleteImpl(TApplication::TImpl* Impl)
{
    delete Impl;
}

void TApplication::Initialize()
{
    FImpl->LargeIcon = MainIcon(SM_CXICON, SM_CYICON);
    FImpl->SmallIcon = MainIcon(SM_CXSMICON, SM_CYSMICON);
}

// The dialog manager takes the keys that move between controls before the controls see them.
// The first time the queue is empty, every window has been drawn (painting waits for an empty
// queue) and nothing the user did is waiting: the annotations are made then.
int Backend::Run(TApplication::TImpl& Program, TForm& MainForm)
{
    Program.MainForm = &MainForm;
    MainForm.Impl().Show();
    HWND Main = MainForm.Impl().Dialog;
    MSG Message{};
    for (;;) {
        if (!Program.Drawn && !PeekMessageW(&Message, nullptr, 0, 0, PM_NOREMOVE))
            MakeAnnotations(Program);
        if (GetMessageW(&Message, nullptr, 0, 0) <= 0)
            break;
        if (IsDialogMessageW(Main, &Message))
            continue;
        TranslateMessage(&Message);
        DispatchMessageW(&Message);
    }
    return static_cast<int>(Message.wParam);
}

// The system's modal box, owned by the active window, which takes no input while it is open;
// afterwards the focus is where it was.
void Backend::ShowErrorBox(TForm* MainForm, const std::string& Caption, const std::string& Text)
{
    HWND Focus = GetFocus();
    HWND Owner = GetActiveWindow();
    if (!Owner && MainForm)
        Owner = MainForm->Impl().Dialog;
    MessageBoxW(Owner, Utf16(Text).c_str(), Utf16(Caption).c_str(), MB_ICONERROR | MB_OK);
    if (Focus && IsWindow(Focus))
        SetFocus(Focus);
}
