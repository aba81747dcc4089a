/*
 * Implements a one-line edit field with its caption above it, as two sibling windows owned by one
 * control. DesignBounds describes the field only; the caption is measured and placed outside those
 * bounds. Layout relies on the caption being created first, since it takes it from the front of
 * Windows.
 */
#include "detail/impl.h"
#include "win32support.h"

namespace {

constexpr int LabelSpacing = 3; // between the caption's bottom and the field's top

// The caption is created just before its field, so that screen readers name the field by it.
struct TLabeledEditImpl : TControl::TImpl
{
    void Layout() override
    {
        const TRect Field = Form->Scale(DesignBounds);
        const SIZE Label = Form->Impl().TextSize(Caption);
        // Works upwards from the field: with its top at 50 and a text height of 13, the caption
        // starts at 34 and ends at 47.
        Place(Windows.front(),
              {Field.Left, Field.Top - LabelSpacing - Label.cy, Label.cx, Label.cy});
        Place(Handle, Field);
    }

    std::string Caption;
};

TImplPtr<TControl::TImpl> NewLabeledEdit(const TForm& Owner, const TRect& DesignBounds,
                                         const std::string& Caption)
{
    auto* Impl = new TLabeledEditImpl;
    TImplPtr<TControl::TImpl> Made(Impl);
    Impl->DesignBounds = DesignBounds;
    Impl->Caption = Caption;
    Impl->NewWindow(Owner, L"STATIC", Caption, SS_LEFT | SS_NOPREFIX | WS_GROUP);
    Impl->Handle = Impl->NewWindow(Owner, L"EDIT", "", ES_AUTOHSCROLL | WS_TABSTOP | WS_GROUP,
                                   WS_EX_CLIENTEDGE);
    SendMessageW(Impl->Handle, EM_SETLIMITTEXT, 0, 0); // no limit but the system's
    Impl->Layout();
    return Made;
}

} // namespace

TLabeledEdit::TLabeledEdit(TForm& Owner, const TRect& DesignBounds, const std::string& Caption)
    : TControl(Owner, NewLabeledEdit(Owner, DesignBounds, Caption))
{
}

std::string TLabeledEdit::Text() const
{
    HWND Edit = Impl().Handle;
    // The extra unit is for the terminating null that GetWindowTextW writes; the resize then keeps
    // only the units copied, so an empty field gives an empty string.
    std::wstring Text(static_cast<std::size_t>(GetWindowTextLengthW(Edit)) + 1, L'\0');
    Text.resize(
        static_cast<std::size_t>(GetWindowTextW(Edit, Text.data(), static_cast<int>(Text.size()))));
    return Utf8(Text);
}
