#pragma once

// What a backend of the window layer defines for the face's own code (controls.cpp), besides the
// face's members that need its toolkit. For the backends only: the program sees controls.h alone.

#include "controls.h"

#include <string>
#include <utility>

namespace Backend {

// The application's toolkit part, started for the program named by Argv[0] (when Argc > 0);
// nothing else of the command line is taken.
TImplPtr<TApplication::TImpl> NewApplication(int& Argc, char** Argv);
// The path of the running program's file, asked for once the application's part is started.
std::string ProgramFile();
// Shows MainForm and dispatches input until it is closed; the program's exit status.
int Run(TApplication::TImpl& Program, TForm& MainForm);
// The modal error box: Text under Caption with a stop icon and one OK button. MainForm (null
// before there is one) owns it where no window of the program is active.
void ShowErrorBox(TForm* MainForm, const std::string& Caption, const std::string& Text);

// The form's window, with no controls yet, its client area of the description's size scaled.
TImplPtr<TForm::TImpl> NewForm(const TFormDescription& Description);
// The text height of the form's font now, and that which its design pixels are laid out for.
int TextHeight(const TForm::TImpl& Form);
int DesignTextHeight(const TForm::TImpl& Form);

} // namespace Backend

// Deletes an object's toolkit part (TImplDelete finds these by the part's type).
void DeleteImpl(TApplication::TImpl* Impl);
void DeleteImpl(TForm::TImpl* Impl);
void DeleteImpl(TControl::TImpl* Impl);

// A new toolkit part TPart of an object, made as TMade (TPart or a type derived from it).
template <class TPart, class TMade = TPart, class... TArgs> TImplPtr<TPart> NewImpl(TArgs&&... Args)
{
    return TImplPtr<TPart>(new TMade(std::forward<TArgs>(Args)...));
}
