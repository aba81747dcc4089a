#include "detail/impl.h"
#include "win32support.h"

#include <commctrl.h>

namespace {

// The lines of a read-only multi-line edit: each one added ends with a line break.
class TEditLines : public TStrings
{
public:
    explicit TEditLines(HWND Edit) : FEdit(Edit) {}

    void Clear() override { SetWindowTextW(FEdit, L""); }

    void Add(const std::string& S) override
    {
        const WPARAM End = static_cast<WPARAM>(GetWindowTextLengthW(FEdit));
        SendMessageW(FEdit, EM_SETSEL, End, static_cast<LPARAM>(End));
        const std::wstring Line = Utf16(S) + L"\r\n";
        SendMessageW(FEdit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(Line.c_str()));
    }

private:
    HWND FEdit;
};

// The multi-line edit asks the dialog for every key; Tab, Shift+Tab, Enter and Esc are left to
// the dialog here, as in a one-line field.
LRESULT CALLBACK KeysForTheDialog(HWND Edit, UINT Message, WPARAM WParam, LPARAM LParam,
                                  UINT_PTR /*Id*/, DWORD_PTR /*Data*/)
{
    const LRESULT Result = DefSubclassProc(Edit, Message, WParam, LParam);
    if (Message == WM_GETDLGCODE)
        return Result & ~static_cast<LRESULT>(DLGC_WANTALLKEYS | DLGC_WANTTAB | DLGC_WANTMESSAGE);
    return Result;
}

struct TMemoImpl : TControl::TImpl
{
    // Though read-only, the list keeps the colours of an editable field.
    HBRUSH Background(HDC Context) override
    {
        SetTextColor(Context, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(Context, GetSysColor(COLOR_WINDOW));
        return GetSysColorBrush(COLOR_WINDOW);
    }

    ~TMemoImpl() override { RemoveWindowSubclass(Handle, KeysForTheDialog, 0); }

    std::unique_ptr<TEditLines> Lines;
};

TImplPtr<TControl::TImpl> NewMemo(const TForm& Owner, const TRect& DesignBounds)
{
    auto* Impl = new TMemoImpl;
    TImplPtr<TControl::TImpl> Made(Impl);
    constexpr DWORD Style =
        ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP | WS_GROUP;
    Impl->DesignBounds = DesignBounds;
    Impl->Handle = Impl->NewWindow(Owner, L"EDIT", "", Style, WS_EX_CLIENTEDGE);
    Impl->Layout();
    SendMessageW(Impl->Handle, EM_SETLIMITTEXT, 0, 0);
    SetWindowSubclass(Impl->Handle, KeysForTheDialog, 0, 0);
    Impl->Lines = std::make_unique<TEditLines>(Impl->Handle);
    return Made;
}

} // namespace

TMemo::TMemo(TForm& Owner, const TRect& DesignBounds)
    : TControl(Owner, NewMemo(Owner, DesignBounds))
{
}

TStrings& TMemo::Lines()
{
    return *static_cast<TMemoImpl&>(Impl()).Lines;
}
