#include "detail/impl.h"
#include "detail/utf16.h"

namespace {

constexpr int LabelSpacing = 3; // between the caption's bottom and the field's top

// The caption is created just before its field, so that screen readers name the field by it.
std::unique_ptr<TControl::TImpl> NewLabeledEdit(const TForm& Owner, const TBounds& Bounds,
                                                const std::string& Caption)
{
    auto Impl = std::make_unique<TControl::TImpl>();
    const TBounds Field = Owner.Scale(Bounds);
    const SIZE Label = Owner.Impl().TextSize(Caption);
    Impl->NewWindow(Owner, L"STATIC", Caption, SS_LEFT | SS_NOPREFIX | WS_GROUP, 0,
                    {Field.Left, Field.Top - LabelSpacing - Label.cy, Label.cx, Label.cy});
    Impl->Handle = Impl->NewWindow(Owner, L"EDIT", "", ES_AUTOHSCROLL | WS_TABSTOP | WS_GROUP,
                                   WS_EX_CLIENTEDGE, Field);
    SendMessageW(Impl->Handle, EM_SETLIMITTEXT, 0, 0); // no limit but the system's
    return Impl;
}

} // namespace

TLabeledEdit::TLabeledEdit(TForm& Owner, const TBounds& Bounds, const std::string& Caption)
    : TControl(Owner, NewLabeledEdit(Owner, Bounds, Caption))
{
}

std::string TLabeledEdit::Text() const
{
    HWND Edit = Impl().Handle;
    std::wstring Text(static_cast<std::size_t>(GetWindowTextLengthW(Edit)) + 1, L'\0');
    Text.resize(
        static_cast<std::size_t>(GetWindowTextW(Edit, Text.data(), static_cast<int>(Text.size()))));
    return Utf8(Text);
}
