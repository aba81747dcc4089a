#pragma once

// The main window as a user meets it, whatever the toolkit: keys, typed text and clicks go in,
// what the controls show comes back. Each backend's test support implements it for its real
// window, and the window's behaviour scenarios run over it unchanged.
//
// Input is handed to the window in the order given and may be handled later: a reading that
// depends on it is taken through WaitUntil, or after AfterEarlierInput.
//
// Controls are named as in TForm1: "RG" (the group), "option K" (K from 0), "L1", "L2",
// "Button1", "Memo1", "Label1", and the fields' captions "L1 caption" and "L2 caption".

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
    TWindowDriver() = default;
    TWindowDriver(const TWindowDriver&) = delete;
    TWindowDriver& operator=(const TWindowDriver&) = delete;
    // Closes the window.
    virtual ~TWindowDriver() = default;

    // Keys to the focused control (the error box's, while it is open).
    virtual void Press(WindowCases::TKey Key, TModifier Modifier = TModifier::None) = 0;
    virtual void Press(WindowCases::TArrow Key) = 0;
    // Ctrl with a letter key ('A', 'C', 'V', 'X').
    virtual void PressWithControl(char Letter) = 0;
    // Types UTF-8 text into the focused control, character by character.
    virtual void Type(std::string_view Text) = 0;
    // A left click at a point of a control, in pixels from its top-left corner, or at its centre.
    virtual void Click(std::string_view Control, WindowCases::TPoint At) = 0;
    virtual void ClickCentre(std::string_view Control) = 0;
    // Puts a text into a field without typing, as a paste would: any bytes, NUL included.
    virtual void SetText(std::string_view Field, std::string_view Text) = 0;

    // Returns once every input given before has been handled. The focus may have moved on.
    virtual void AfterEarlierInput() = 0;
    // Polls Condition until it holds or Seconds pass; whether it held.
    virtual bool WaitUntil(const std::function<bool()>& Condition, double Seconds = 10) = 0;

    // The name of the control with the keyboard focus ("RG" for any option), or "".
    virtual std::string FocusName() const = 0;
    // The option with the keyboard focus, or -1.
    virtual int FocusedOption() const = 0;
    virtual int SelectedOption() const = 0;
    // What a control shows: a field's text, the list's lines each followed by LineEnd(), or a
    // caption (the group's, an option's, a label's, the button's).
    virtual std::string Text(std::string_view Control) const = 0;
    virtual std::string_view LineEnd() const = 0;
    virtual std::string Caption() const = 0; // the window's
    // The program file as the window's application names it: the error box's caption is made
    // from it.
    virtual std::string ProgramFile() const = 0;

    // A control's place in the window's client area, and the client area itself at 0, 0.
    virtual TRect Place(std::string_view Control) const = 0;
    virtual TRect ClientArea() const = 0;
    // The window's outer frame and the whole desktop, in screen pixels.
    virtual TRect Frame() const = 0;
    virtual TRect Desktop() const = 0;
    virtual bool Visible() const = 0;
    // Whether the window takes the user's input (not while a modal box is open).
    virtual bool TakesInput() const = 0;

    // What a screen reader reads of a control: its name, or its description.
    virtual std::string AccessibleName(std::string_view Control) const = 0;
    virtual std::string AccessibleDescription(std::string_view Control) const = 0;

    virtual std::string ClipboardText() const = 0;
    virtual void SetClipboardText(std::string_view Text) = 0;

    // Whether the error box is open, and what it shows.
    virtual bool BoxOpen() const = 0;
    virtual TBoxRead ReadBox() const = 0;
    // The backend's own checks that the open box shows Message whole (how its text is laid out
    // there); GoogleTest failures, nothing where the box's reading says it all.
    virtual void ExpectBoxShowsWhole(std::string_view Message) const = 0;

    virtual TWindowLimits Limits() const = 0;
};

// The main window shown fresh as a user finds it at start, with a driver for it: each backend's
// test support defines it.
std::unique_ptr<TWindowDriver> StartWindow();
