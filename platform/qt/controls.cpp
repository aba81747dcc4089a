// The face's classes (controls.h) on their Qt widgets: each object makes its widget, a child of
// its form's window, and forwards to it.

#include "detail/button.h"
#include "detail/control.h"
#include "detail/form.h"
#include "detail/label.h"
#include "detail/labelededit.h"
#include "detail/memo.h"
#include "detail/radiogroup.h"
#include "windowrules.h"

#include <QFontMetrics>

TControl::TControl(TForm& Owner, std::unique_ptr<TImpl> Impl)
    : FOwner(Owner), FImpl(std::move(Impl))
{
    Owner.InsertControl(*this);
}

TControl::~TControl()
{
    // The widget goes after this body, with FImpl; its destructor takes it off the parent window,
    // so Qt does not delete it a second time.
    FOwner.RemoveControl(*this);
}

void TControl::SetAccessibleDescription(const std::string& Description)
{
    FImpl->Widget->setAccessibleDescription(QString::fromStdString(Description));
}

TForm::TImpl::TImpl(const TFormDescription& Description)
    : Window(Description), TextHeight(QFontMetrics(Window.font()).height()),
      DesignTextHeight(Description.DesignTextHeight)
{
}

TForm::TForm(const TFormDescription& Description) : FImpl(std::make_unique<TImpl>(Description))
{
    // Scale reads FImpl, so the size can be set only here, once the window and its text height
    // exist.
    FImpl->Window.setFixedSize(Scale(Description.ClientWidth), Scale(Description.ClientHeight));
}

TForm::~TForm()
{
    // Each delete shortens FControls through RemoveControl, which ends the loop and would
    // invalidate an iterator. It must run before FImpl goes: the window would otherwise delete
    // child widgets that the controls still own.
    while (!FControls.empty())
        delete FControls.back();
}

int TForm::TextHeight() const
{
    return FImpl->TextHeight;
}

int TForm::Scale(int DesignPixels) const
{
    // With a text height of 16 now and 13 at design time, 100 design pixels become 123.
    return WindowRules::ScaleByTextHeight(DesignPixels, FImpl->TextHeight, FImpl->DesignTextHeight);
}

QRect ScaledGeometry(const TForm& Form, const TBounds& Design)
{
    const TBounds Scaled = Form.Scale(Design);
    return {Scaled.Left, Scaled.Top, Scaled.Width, Scaled.Height};
}

TRadioGroup::TRadioGroup(TForm& Owner, const TBounds& Bounds, const std::string& Caption,
                         int Columns, const std::vector<std::string>& Items, int ItemIndex)
    : TControl(Owner,
               std::make_unique<TImpl>(new TRadioGroupBox(Owner, Bounds, Caption, Columns, Items)))
{
    // The box is built without a selection, so the initial one is set once the base class holds
    // the widget.
    SetItemIndex(ItemIndex);
}

int TRadioGroup::ItemIndex() const
{
    return WidgetAs<TRadioGroupBox>(*this).ItemIndex();
}

void TRadioGroup::SetItemIndex(int Index)
{
    WidgetAs<TRadioGroupBox>(*this).SetItemIndex(Index);
}

TLabeledEdit::TLabeledEdit(TForm& Owner, const TBounds& Bounds, const std::string& Caption)
    : TControl(Owner, std::make_unique<TImpl>(new TLabeledLineEdit(Owner, Bounds, Caption)))
{
}

std::string TLabeledEdit::Text() const
{
    return WidgetAs<TLabeledLineEdit>(*this).text().toStdString();
}

TButton::TButton(TForm& Owner, const TBounds& Bounds, const std::string& Caption)
    : TControl(Owner, std::make_unique<TImpl>(new TCommandButton(Owner, Bounds, Caption)))
{
}

void TButton::SetOnClick(TNotifyEvent Handler)
{
    // The widget's handler takes no argument, so the sender is bound here. Capturing this is sound
    // because the button owns the widget that keeps the lambda.
    WidgetAs<TCommandButton>(*this).SetOnClick(
        [this, Handler = std::move(Handler)] { Handler(this); });
}

TMemo::TMemo(TForm& Owner, const TBounds& Bounds)
    : TControl(Owner, std::make_unique<TImpl>(new TMemoEdit(Owner, Bounds)))
{
}

TStrings& TMemo::Lines()
{
    return WidgetAs<TMemoEdit>(*this).Lines();
}

TLabel::TLabel(TForm& Owner, int Left, int Top, const std::string& Caption)
    : TControl(Owner, std::make_unique<TImpl>(
                          NewCaptionLabel(Owner.Impl().Window, QString::fromStdString(Caption))))
{
    // Only the position is scaled; the size follows from the caption in the window's font.
    Impl().Widget->move(Owner.Scale(Left), Owner.Scale(Top));
}

void TLabel::SetFocusControl(TControl& Control)
{
    auto& Label = WidgetAs<QLabel>(*this);
    Label.setBuddy(Control.Impl().Widget.get());
    // The name is a copy of the caption as it is now.
    Control.Impl().Widget->setAccessibleName(Label.text());
}
