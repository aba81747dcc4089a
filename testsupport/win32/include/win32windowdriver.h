#pragma once

// The Windows program driven from outside, as a user would: started afresh, its window and
// controls found among the desktop's windows, keys, text and clicks sent through the system's
// input queue, the controls, the message box, the clipboard and the accessible objects read
// back. StartWindow() gives such a driver for the program at ProgramPath.

#include "windowdriver.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

// The program's path, given on the test program's command line.
extern std::wstring ProgramPath;

// The first top-level window of this class (of any when null) for which Matches holds, or null.
// The windows are listed at once, never walked from one to the next: Wine 10's server loops for
// ever on a walk that goes on from a window being destroyed (a box closing, a program ending).
HWND TopLevelWindow(const wchar_t* Class, const std::function<bool(HWND)>& Matches);

// Wine, which lacks a few things of Windows that the tests say.
bool UnderWine();

// Waits for every program whose window was closed to end. (Without a window manager Wine
// takes two seconds to take a window down; the next test need not wait for that.)
void EndEveryProgram();

class TProgram;

class TWin32WindowDriver final : public TWindowDriver
{
public:
    // Starts the program with these words after its name and waits for its window.
    explicit TWin32WindowDriver(const std::wstring& Arguments = L"");
    // Closes the window; the program ends in the background (see EndEveryProgram).
    ~TWin32WindowDriver() override;

    HWND Window() const;
    // Closes the window as its close button does and waits for the program's exit status.
    DWORD Close();

    void Press(WindowCases::TKey Key, TModifier Modifier = TModifier::None) override;
    void Press(WindowCases::TArrow Key) override;
    void PressWithControl(char Letter) override;
    void Type(std::string_view Text) override;
    void Click(std::string_view Control, WindowCases::TPoint At) override;
    void ClickCentre(std::string_view Control) override;
    void SetText(std::string_view Field, std::string_view Text) override;

    void AfterEarlierInput() override;
    bool WaitUntil(const std::function<bool()>& Condition, double Seconds = 10) override;

    std::string FocusName() const override;
    int FocusedOption() const override;
    int SelectedOption() const override;
    std::string Text(std::string_view Control) const override;
    std::string_view LineEnd() const override;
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

    TWindowLimits Limits() const override;

private:
    // A control's window by the control's name, which must be one of the window's.
    HWND Handle(std::string_view Name) const;

    std::unique_ptr<TProgram> FProgram;
};
