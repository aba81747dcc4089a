#include "detail/impl.h"

namespace {

// A plain push button, never the default one: it runs its handler on a click, on Space (the
// button's own) and on Enter while it has the focus (which the dialog sends as IDOK or, once the
// focus has given it the default look, as its own click).
struct TButtonImpl : TControl::TImpl
{
    void Notify(HWND /*From*/, WORD Code) override
    {
        if (Code == BN_CLICKED)
            Click();
    }

    bool Enter() override
    {
        Click();
        return true;
    }

    void Click() const
    {
        if (OnClick && Application)
            Application->Dispatch([this] { OnClick(Sender); });
    }

    TNotifyEvent OnClick;
    TObject* Sender = nullptr;
};

TImplPtr<TControl::TImpl> NewButton(const TForm& Owner, const TRect& DesignBounds,
                                    const std::string& Caption)
{
    TImplPtr<TControl::TImpl> Made = NewImpl<TControl::TImpl, TButtonImpl>();
    Made->DesignBounds = DesignBounds;
    Made->Handle =
        Made->NewWindow(Owner, L"BUTTON", Caption, BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP);
    Made->Layout();
    return Made;
}

} // namespace

TButton::TButton(TForm& Owner, const TRect& DesignBounds, const std::string& Caption)
    : TControl(Owner, NewButton(Owner, DesignBounds, Caption))
{
    static_cast<TButtonImpl&>(Impl()).Sender = this;
}

void TButton::SetOnClick(TNotifyEvent Handler)
{
    static_cast<TButtonImpl&>(Impl()).OnClick = std::move(Handler);
}
