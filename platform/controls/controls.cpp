// What the window layer does the same whatever the toolkit: the form's list of its controls,
// the scaling by text height, the application's forms and title, and its handling of an
// exception that leaves an event handler. The backend's part of each object is reached through
// the hooks of backend.h.

#include "controls.h"

#include "backend.h"
#include "windowrules.h"

#include <algorithm>

TApplication* Application = nullptr;

TControl::TControl(TForm& Owner, TImplPtr<TImpl> Impl) : FOwner(Owner), FImpl(std::move(Impl))
{
    FOwner.InsertControl(*this);
}

TControl::~TControl()
{
    FOwner.RemoveControl(*this);
}

TForm::TForm(const TFormDescription& Description) : FImpl(Backend::NewForm(Description)) {}

TForm::~TForm()
{
    while (!FControls.empty())
        delete FControls.back();
}

void TForm::InsertControl(TControl& Control)
{
    FControls.push_back(&Control);
}

void TForm::RemoveControl(TControl& Control)
{
    FControls.erase(std::remove(FControls.begin(), FControls.end(), &Control), FControls.end());
}

int TForm::TextHeight() const
{
    return Backend::TextHeight(*FImpl);
}

int TForm::Scale(int DesignPixels) const
{
    return WindowRules::ScaleByTextHeight(DesignPixels, Backend::TextHeight(*FImpl),
                                          Backend::DesignTextHeight(*FImpl));
}

TRect TForm::Scale(const TRect& DesignBounds) const
{
    return {.Left = Scale(DesignBounds.Left),
            .Top = Scale(DesignBounds.Top),
            .Width = Scale(DesignBounds.Width),
            .Height = Scale(DesignBounds.Height)};
}

TApplication::TApplication(int& Argc, char** Argv)
    : FImpl(Backend::NewApplication(Argc, Argv)),
      FTitle(WindowRules::TitleFromProgramFile(Backend::ProgramFile()))
{
    Application = this;
}

// The forms go first, while the toolkit they are made of is still there.
TApplication::~TApplication()
{
    FForms.clear();
    Application = nullptr;
}

void TApplication::AddForm(std::unique_ptr<TForm> Form)
{
    FForms.push_back(std::move(Form));
}

int TApplication::Run()
{
    if (FForms.empty())
        return 0;
    return Backend::Run(*FImpl, *FForms.front());
}

const std::string& TApplication::Title() const
{
    return FTitle;
}

void TApplication::Dispatch(const std::function<void()>& Handler)
{
    try {
        Handler();
    } catch (const std::exception& E) {
        ShowException(E);
    }
}

void TApplication::ShowException(const std::exception& E)
{
    TForm* MainForm = FForms.empty() ? nullptr : FForms.front().get();
    Backend::ShowErrorBox(MainForm, FTitle, WindowRules::WithFullStop(WindowRules::MessageOf(E)));
}
