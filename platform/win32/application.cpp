#include "detail/dpi.h"
#include "detail/impl.h"
#include "detail/utf16.h"

#include <commctrl.h>
#include <objbase.h>

namespace {

std::string ProgramFile()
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

// The program's icon resource at the size the system asks for, or null in a program without one.
HICON MainIcon(int WidthMetric, int HeightMetric)
{
    return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON,
                                         GetSystemMetrics(WidthMetric),
                                         GetSystemMetrics(HeightMetric), LR_DEFAULTCOLOR));
}

} // namespace

TApplication::TApplication(int& /*Argc*/, char** /*Argv*/) : FImpl(std::make_unique<TImpl>())
{
    Application = this;
    BecomePerMonitorDpiAware();
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); // for the screen readers' annotations
    const INITCOMMONCONTROLSEX Classes{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&Classes);
    FImpl->Title = WindowRules::TitleFromProgramFile(ProgramFile());
}

TApplication::~TApplication()
{
    FForms.clear();
    if (FImpl->LargeIcon)
        DestroyIcon(FImpl->LargeIcon);
    if (FImpl->SmallIcon)
        DestroyIcon(FImpl->SmallIcon);
    CoUninitialize();
    Application = nullptr;
}

void TApplication::Initialize()
{
    FImpl->LargeIcon = MainIcon(SM_CXICON, SM_CYICON);
    FImpl->SmallIcon = MainIcon(SM_CXSMICON, SM_CYSMICON);
}

// The dialog manager takes the keys that move between controls before the controls see them.
// The first time the queue is empty, every window has been drawn (painting waits for an empty
// queue) and nothing the user did is waiting: the annotations are made then.
int TApplication::Run()
{
    if (FForms.empty())
        return 0;
    FImpl->MainForm = FForms.front().get();
    FImpl->MainForm->Impl().Show();
    HWND Main = FImpl->MainForm->Impl().Dialog;
    MSG Message{};
    for (;;) {
        if (!FImpl->Drawn && !PeekMessageW(&Message, nullptr, 0, 0, PM_NOREMOVE))
            MakeAnnotations(*FImpl);
        if (GetMessageW(&Message, nullptr, 0, 0) <= 0)
            break;
        if (IsDialogMessageW(Main, &Message))
            continue;
        TranslateMessage(&Message);
        DispatchMessageW(&Message);
    }
    return static_cast<int>(Message.wParam);
}

const std::string& TApplication::Title() const
{
    return FImpl->Title;
}

// The system's modal box, owned by the active window, which takes no input while it is open;
// afterwards the focus is where it was.
void TApplication::ShowException(const std::exception& E)
{
    HWND Focus = GetFocus();
    HWND Owner = GetActiveWindow();
    if (!Owner && FImpl->MainForm)
        Owner = FImpl->MainForm->Impl().Dialog;
    const std::wstring Text = Utf16(WindowRules::WithFullStop(WindowRules::MessageOf(E)));
    MessageBoxW(Owner, Text.c_str(), Utf16(FImpl->Title).c_str(), MB_ICONERROR | MB_OK);
    if (Focus && IsWindow(Focus))
        SetFocus(Focus);
}
