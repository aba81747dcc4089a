/*
 * Implements a static caption whose size comes from its text, not from the design. NewLabel stores
 * the caption before calling Layout, which measures it in the form's current font and runs again
 * whenever the resolution changes. SetFocusControl later ties the label to another control through
 * sibling order alone.
 */
#include "detail/impl.h"

namespace {

// A caption sized to its text.
struct TLabelImpl : TControl::TImpl
{
    void Layout() override
    {
        const SIZE Size = Form->Impl().TextSize(Caption);
        Place(Handle,
              {Form->Scale(DesignBounds.Left), Form->Scale(DesignBounds.Top), Size.cx, Size.cy});
    }

    std::string Caption;
};

TImplPtr<TControl::TImpl> NewLabel(const TForm& Owner, int DesignLeft, int DesignTop,
                                   const std::string& Caption)
{
    auto* Impl = new TLabelImpl;
    TImplPtr<TControl::TImpl> Made(Impl);
    Impl->DesignBounds = {.Left = DesignLeft, .Top = DesignTop};
    Impl->Caption = Caption;
    Impl->Handle = Impl->NewWindow(Owner, L"STATIC", Caption, SS_LEFT | SS_NOPREFIX);
    Impl->Layout();
    return Made;
}

} // namespace

TLabel::TLabel(TForm& Owner, int DesignLeft, int DesignTop, const std::string& Caption)
    : TControl(Owner, NewLabel(Owner, DesignLeft, DesignTop, Caption))
{
}

// Screen readers name a control by the static text just before it among its siblings.
void TLabel::SetFocusControl(TControl& Control)
{
    // The label goes right after the control's previous sibling, hence directly before the
    // control; a control with no previous sibling gets the label at the top.
    HWND Before = GetWindow(Control.Impl().Handle, GW_HWNDPREV);
    SetWindowPos(Impl().Handle, Before ? Before : HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}
