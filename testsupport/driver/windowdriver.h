#pragma once

// The main window as a user meets it, whatever the toolkit: keys, typed text and clicks go in,
// what the controls show comes back. Each backend's test support defines the members for its
// real window, over a part of its own (TImpl), as the window layer's backends define the
// face's; the window's behaviour scenarios run over it unchanged.
//
// Input is handed to the window in the order given and may be handled later: a reading that
// depends on it is taken through WaitUntil, or after AfterEarlierInput.
//
// Controls are named as in TForm1: "RG" (the group), "option K" (K from 0), "L1", "L2",
// "Button1", "Memo1", "Label1", and the fields' captions "L1 caption" and "L2 caption".

#include "polluntil.h"
#include "windowcases.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// What the error box shows, read while it is open.
struct TBoxRead
{
    std::string Caption;
    std::vector<std::string> Texts;   // of everything in it but its buttons; one is the message
    std::vector<std::string> Buttons; // their captions, in order
    TRect Frame;                      // on screen
};

// What a backend's window cannot do that another's does, which scenarios then leave out.
struct TWindowLimits
{
    bool FieldTextEndsAtNul = false;     // a field keeps nothing after a NUL character
    bool BoxMayOutgrowTheScreen = false; // a long message's box may be wider than the screen
    bool BoxMayCopyNothing = false;      // Ctrl+C on the box may leave the clipboard empty
    bool KeepsNoDescriptions = false;    // screen readers get no description of a control
};

enum class TModifier
{
    None,
    Shift,
    Control,
};

class TWindowDriver
{
public:
    // The backend's part: its window and what it needs to drive it.
    struct TImpl;
    explicit TWindowDriver(std::unique_ptr<TImpl> Impl);
    TWindowDriver(const TWindowDriver&) = delete;
    TWindowDriver& operator=(const TWindowDriver&) = delete;
    // Closes the window.
    ~TWindowDriver();

    // Keys to the focused control (the error box's, while it is open).
    void Press(WindowCases::TKey Key, TModifier Modifier = TModifier::None);
    void Press(WindowCases::TArrow Key);
    // Ctrl with a letter key ('A', 'C', 'V', 'X').
    void PressWithControl(char Letter);
    // Types UTF-8 text into the focused control, character by character.
    void Type(std::string_view Text);
    // A left click at a point of a control, in pixels from its top-left corner, or at its centre.
    void Click(std::string_view Control, WindowCases::TPoint At);
    void ClickCentre(std::string_view Control);
    // Puts a text into a field without typing, as a paste would: any bytes, NUL included.
    void SetText(std::string_view Field, std::string_view Text);

    // Returns once every input given before has been handled. The focus may have moved on.
    void AfterEarlierInput();
    // Polls Condition until it holds or Seconds pass; whether it held.
    bool WaitUntil(const std::function<bool()>& Condition, double Seconds = 10)
    {
        return PollUntil(Condition, Seconds);
    }

    // The name of the control with the keyboard focus ("RG" for any option), or "".
    std::string FocusName() const;
    // The option with the keyboard focus, or -1.
    int FocusedOption() const;
    int SelectedOption() const;
    // What a control shows: a field's text, the list's lines each followed by LineEnd(), or a
    // caption (the group's, an option's, a label's, the button's).
    std::string Text(std::string_view Control) const;
    std::string_view LineEnd() const;
    std::string Caption() const; // the window's
    // The program file as the window's application names it: the error box's caption is made
    // from it.
    std::string ProgramFile() const;

    // A control's place in the window's client area, and the client area itself at 0, 0.
    TRect Place(std::string_view Control) const;
    TRect ClientArea() const;
    // The window's outer frame and the whole desktop, in screen pixels.
    TRect Frame() const;
    TRect Desktop() const;
    bool Visible() const;
    // Whether the window takes the user's input (not while a modal box is open).
    bool TakesInput() const;

    // What a screen reader reads of a control: its name, or its description.
    std::string AccessibleName(std::string_view Control) const;
    std::string AccessibleDescription(std::string_view Control) const;

    std::string ClipboardText() const;
    void SetClipboardText(std::string_view Text);

    // Whether the error box is open, and what it shows.
    bool BoxOpen() const;
    TBoxRead ReadBox() const;
    // The backend's own checks that the open box shows Message whole (how its text is laid out
    // there); GoogleTest failures, nothing where the box's reading says it all.
    void ExpectBoxShowsWhole(std::string_view Message) const;

    TWindowLimits Limits() const;

    TImpl& Impl() const { return *FImpl; }

private:
    std::unique_ptr<TImpl> FImpl;
};

// The main window shown fresh as a user finds it at start, with a driver for it: each backend's
// test support defines it.
std::unique_ptr<TWindowDriver> StartWindow();
