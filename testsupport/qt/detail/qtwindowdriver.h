#pragma once

// The window driver on Qt: the real TForm1 of this process, given QTest's key and mouse events
// at the focused widget and read from its widgets, all on the event loop's thread while the
// scenarios run on their own.

#include "guithread.h"
#include "polluntil.h"
#include "unit1.h"
#include "windowdriver.h"

#include <QAccessible>

#include <memory>
#include <string>
#include <string_view>

class TQtWindowDriver final : public TWindowDriver
{
public:
    TQtWindowDriver();
    ~TQtWindowDriver() override;

    void Press(WindowCases::TKey Key, TModifier Modifier) override;
    void Press(WindowCases::TArrow Key) override;
    void PressWithControl(char Letter) override;
    void Type(std::string_view Text) override;
    void Click(std::string_view Control, WindowCases::TPoint At) override;
    void ClickCentre(std::string_view Control) override;
    void SetText(std::string_view Field, std::string_view Text) override;

    void AfterEarlierInput() override
    {
        OnGuiThread([] {});
    }
    bool WaitUntil(const std::function<bool()>& Condition, double Seconds) override
    {
        return PollUntil(Condition, Seconds);
    }

    std::string FocusName() const override;
    int FocusedOption() const override;
    int SelectedOption() const override;
    std::string Text(std::string_view Control) const override;
    std::string_view LineEnd() const override { return "\n"; }
    std::string Caption() const override;
    std::string ProgramFile() const override;

    TRect Place(std::string_view Control) const override;
    TRect ClientArea() const override;
    TRect Frame() const override;
    TRect Desktop() const override;
    bool Visible() const override;
    bool TakesInput() const override;

    std::string AccessibleName(std::string_view Control) const override;
    std::string AccessibleDescription(std::string_view Control) const override;

    std::string ClipboardText() const override;
    void SetClipboardText(std::string_view Text) override;

    bool BoxOpen() const override;
    TBoxRead ReadBox() const override;
    void ExpectBoxShowsWhole(std::string_view Message) const override;

    TWindowLimits Limits() const override { return {}; }

private:
    std::unique_ptr<TForm1> FForm;
    int FRunning = 0; // inputs being handled, on the event loop's thread

    // Hands the input to the event loop, counted while it runs.
    template <class TInput> void Input(TInput Given)
    {
        InputOnGuiThread([this, Given] {
            ++FRunning;
            Given(*FForm);
            --FRunning;
        });
    }
    template <class TReading> auto Read(const TReading& Reading) const
    {
        return ReadOnGuiThread([this, &Reading] { return Reading(*FForm); });
    }
    void Keys(Qt::Key Key, Qt::KeyboardModifiers Modifiers);
    std::string Accessible(std::string_view Control, QAccessible::Text What) const;
};
