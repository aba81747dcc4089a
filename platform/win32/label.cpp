#include "detail/impl.h"

namespace {

// A caption sized to its text.
struct TLabelImpl : TControl::TImpl
{
    void Layout() override
    {
        const SIZE Size = Form->Impl().TextSize(Caption);
        Place(Handle, {Form->Scale(Design.Left), Form->Scale(Design.Top), Size.cx, Size.cy});
    }

    std::string Caption;
};

std::unique_ptr<TControl::TImpl> NewLabel(const TForm& Owner, int Left, int Top,
                                          const std::string& Caption)
{
    auto Impl = std::make_unique<TLabelImpl>();
    Impl->Design = {Left, Top, 0, 0};
    Impl->Caption = Caption;
    Impl->Handle = Impl->NewWindow(Owner, L"STATIC", Caption, SS_LEFT | SS_NOPREFIX);
    Impl->Layout();
    return Impl;
}

} // namespace

TLabel::TLabel(TForm& Owner, int Left, int Top, const std::string& Caption)
    : TControl(Owner, NewLabel(Owner, Left, Top, Caption))
{
}

// Screen readers name a control by the static text just before it among its siblings.
void TLabel::SetFocusControl(TControl& Control)
{
    HWND Before = GetWindow(Control.Impl().Handle, GW_HWNDPREV);
    SetWindowPos(Impl().Handle, Before ? Before : HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}
