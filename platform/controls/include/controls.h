#pragma once

// The window layer as the program sees it: the application object, the form and its controls.
// Texts are UTF-8, events are plain callables, and no toolkit shows through: each class keeps
// its toolkit part behind a pointer to an implementation that one backend defines (platform/qt
// on Linux, platform/win32 on Windows; the build links exactly one).

#include "classes.h"
#include "rect.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// What sends an event.
class TObject
{
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

// An object's toolkit part (its TImpl), a type that only the backend completes: deleted by the
// backend's DeleteImpl for that type.
template <class TPart> struct TImplDelete
{
    void operator()(TPart* Part) const { DeleteImpl(Part); }
};
template <class TPart> using TImplPtr = std::unique_ptr<TPart, TImplDelete<TPart>>;

struct TFormDescription
{
    std::string Caption;
    int ClientWidth = 0;
    int ClientHeight = 0;
    std::string FontName;
    int FontPixelHeight = 0;
    int DesignTextHeight = 0; // text height of the font at design time
};

class TForm;

// A control on a form. The form owns it: created with new on its form, it is destroyed with
// the form (or earlier by delete, which takes it off the form). Tab and Shift+Tab visit the
// form's focusable controls in the order they were created. Its bounds are given in design
// pixels, relative to the window's client area.
class TControl : public TObject
{
public:
    ~TControl() override;
    TForm& Owner() const { return FOwner; }
    // What a screen reader says of the control beyond its name.
    void SetAccessibleDescription(const std::string& Description);

    struct TImpl;
    TImpl& Impl() const { return *FImpl; }

protected:
    TControl(TForm& Owner, TImplPtr<TImpl> Impl);

private:
    TForm& FOwner;
    TImplPtr<TImpl> FImpl;
};

// A fixed-size top-level window laid out in design pixels. Every position and size is scaled
// by the run-time text height of the window's font over the design text height; the outer
// frame is centred on the whole desktop when the window is first shown. It can be moved,
// minimised and closed, never resized or maximised.
class TForm : public TObject
{
public:
    explicit TForm(const TFormDescription& Description);
    ~TForm() override;

    // The run-time text height of the window's font.
    int TextHeight() const;
    // Design pixels to run-time pixels, rounded to nearest.
    int Scale(int DesignPixels) const;
    TRect Scale(const TRect& DesignBounds) const;

    struct TImpl;
    TImpl& Impl() const { return *FImpl; }

private:
    friend class TControl;
    void InsertControl(TControl& Control);
    void RemoveControl(TControl& Control);

    TImplPtr<TImpl> FImpl;
    std::vector<TControl*> FControls; // in creation (tab) order, owned
};

// A captioned group of mutually exclusive options laid out column by column. A click anywhere
// in an option's cell selects it; only the selected option takes the focus by Tab; the arrow
// keys select the next (Down, Right) or previous (Up, Left) option, wrapping round.
class TRadioGroup : public TControl
{
public:
    TRadioGroup(TForm& Owner, const TRect& DesignBounds, const std::string& Caption, int Columns,
                const std::vector<std::string>& Items, int ItemIndex);

    int ItemIndex() const;
    void SetItemIndex(int Index);
};

// A one-line text field without a length limit, its caption 3 pixels above it.
class TLabeledEdit : public TControl
{
public:
    TLabeledEdit(TForm& Owner, const TRect& DesignBounds, const std::string& Caption);

    std::string Text() const;
};

// A push button that runs its click handler on a click, or on Space or Enter while it has the
// focus; it is never a default button. An exception that leaves the handler goes to the
// application's exception display.
class TButton : public TControl
{
public:
    TButton(TForm& Owner, const TRect& DesignBounds, const std::string& Caption);

    void SetOnClick(TNotifyEvent Handler);
};

// A read-only, focusable list of text lines: selectable and copyable, never editable; long
// lines wrap, the vertical scroll bar is always shown. Every line added ends with a line break.
class TMemo : public TControl
{
public:
    TMemo(TForm& Owner, const TRect& DesignBounds);

    TStrings& Lines();
};

// A caption sized to its text in the window's font, its top left corner at design pixels.
class TLabel : public TControl
{
public:
    TLabel(TForm& Owner, int DesignLeft, int DesignTop, const std::string& Caption);

    // The control the caption names: screen readers call it by the caption.
    void SetFocusControl(TControl& Control);
};

// The application object: runs the event loop until the main form closes, and shows any
// exception that leaves an event handler in a modal error box.
class TApplication
{
public:
    // Takes nothing from the command line.
    TApplication(int& Argc, char** Argv);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Takes the program's main icon for every window.
    void Initialize();

    // Creates a form and keeps it until the application ends; the first is the main form.
    template <class TFormClass> void CreateForm(TFormClass*& Reference)
    {
        auto Form = std::make_unique<TFormClass>();
        Reference = Form.get();
        AddForm(std::move(Form));
    }

    // Shows the main form and dispatches input until it is closed; the program's exit status.
    int Run();

    // The program file's name without folder or extension, lower case after the first letter:
    // the error box's caption.
    const std::string& Title() const;

    // Runs an event handler; an exception that leaves it is shown, and the program goes on.
    void Dispatch(const std::function<void()>& Handler);
    void ShowException(const std::exception& E);

    struct TImpl;
    TImpl& Impl() const { return *FImpl; }

private:
    void AddForm(std::unique_ptr<TForm> Form);

    TImplPtr<TImpl> FImpl;
    std::string FTitle;
    std::vector<std::unique_ptr<TForm>> FForms;
};

extern TApplication* Application;
