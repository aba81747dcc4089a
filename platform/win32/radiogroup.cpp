#include "detail/impl.h"

namespace {

// A group box with an auto radio button per option, siblings in the dialog so that the dialog
// manager moves through them. The first option starts the group and the next control ends it;
// Up and Left go to the previous option, Down and Right to the next, wrapping round within the
// group, in creation order: column by column. Only the checked option is a tab stop.
struct TRadioGroupImpl : TControl::TImpl
{
    void Notify(HWND /*From*/, WORD Code) override
    {
        if (Code == BN_CLICKED)
            UpdateTabStops();
    }

    void UpdateTabStops() const
    {
        for (HWND Option : Options) {
            const bool Checked = SendMessageW(Option, BM_GETCHECK, 0, 0) == BST_CHECKED;
            const LONG Style = GetWindowLongW(Option, GWL_STYLE);
            const LONG Wanted = Checked ? Style | WS_TABSTOP : Style & ~WS_TABSTOP;
            if (Wanted != Style) // each change is a round trip to the window system
                SetWindowLongW(Option, GWL_STYLE, Wanted);
        }
    }

    // The group at its bounds, the options in their cells within it.
    void Layout() override
    {
        const TRect Group = Form->Scale(DesignBounds);
        Place(Handle, Group);
        const int Count = static_cast<int>(Options.size());
        for (int K = 0; K < Count; ++K) {
            const TRect Cell = WindowRules::OptionCell(K, Count, Columns, Group.Width, Group.Height,
                                                       Form->TextHeight());
            Place(Options[static_cast<std::size_t>(K)],
                  {Group.Left + Cell.Left, Group.Top + Cell.Top, Cell.Width, Cell.Height});
        }
    }

    int Columns = 1;
    std::vector<HWND> Options;
};

TImplPtr<TControl::TImpl> NewRadioGroup(const TForm& Owner, const TRect& DesignBounds,
                                        const std::string& Caption, int Columns,
                                        const std::vector<std::string>& Items)
{
    auto* Impl = new TRadioGroupImpl;
    TImplPtr<TControl::TImpl> Made(Impl);
    Impl->DesignBounds = DesignBounds;
    Impl->Columns = Columns;
    Impl->Handle = Impl->NewWindow(Owner, L"BUTTON", Caption, BS_GROUPBOX | WS_GROUP);
    for (std::size_t K = 0; K < Items.size(); ++K) {
        const DWORD Style = BS_AUTORADIOBUTTON | (K == 0 ? WS_GROUP : 0);
        Impl->Options.push_back(Impl->NewWindow(Owner, L"BUTTON", Items[K], Style));
    }
    Impl->Layout();
    return Made;
}

TRadioGroupImpl& Impl(const TRadioGroup& Group)
{
    return static_cast<TRadioGroupImpl&>(Group.Impl());
}

} // namespace

TRadioGroup::TRadioGroup(TForm& Owner, const TRect& DesignBounds, const std::string& Caption,
                         int Columns, const std::vector<std::string>& Items, int ItemIndex)
    : TControl(Owner, NewRadioGroup(Owner, DesignBounds, Caption, Columns, Items))
{
    SetItemIndex(ItemIndex);
}

int TRadioGroup::ItemIndex() const
{
    const std::vector<HWND>& Options = ::Impl(*this).Options;
    for (std::size_t K = 0; K < Options.size(); ++K) {
        if (SendMessageW(Options[K], BM_GETCHECK, 0, 0) == BST_CHECKED)
            return static_cast<int>(K);
    }
    return -1;
}

void TRadioGroup::SetItemIndex(int Index)
{
    TRadioGroupImpl& Group = ::Impl(*this);
    for (std::size_t K = 0; K < Group.Options.size(); ++K) {
        const bool Checked = static_cast<int>(K) == Index;
        SendMessageW(Group.Options[K], BM_SETCHECK, Checked ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    Group.UpdateTabStops();
}
