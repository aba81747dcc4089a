// What the window layer does the same whatever the toolkit: the form's list of its controls,
// the scaling of a rectangle, the application's forms and its handling of an exception that
// leaves an event handler.

#include "controls.h"

#include <algorithm>

TApplication* Application = nullptr;

void TForm::InsertControl(TControl& Control)
{
    FControls.push_back(&Control);
}

void TForm::RemoveControl(TControl& Control)
{
    FControls.erase(std::remove(FControls.begin(), FControls.end(), &Control), FControls.end());
}

TBounds TForm::Scale(const TBounds& Design) const
{
    return {.Left = Scale(Design.Left),
            .Top = Scale(Design.Top),
            .Width = Scale(Design.Width),
            .Height = Scale(Design.Height)};
}

void TApplication::AddForm(std::unique_ptr<TForm> Form)
{
    FForms.push_back(std::move(Form));
}

void TApplication::Dispatch(const std::function<void()>& Handler)
{
    try {
        Handler();
    } catch (const std::exception& E) {
        ShowException(E);
    }
}
