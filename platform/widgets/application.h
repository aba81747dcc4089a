#pragma once

// The application object: owns the Qt application and the forms, runs the event loop until
// the main form closes, and shows any exception that leaves an event handler.

#include "detail/displayopening.h"

#include <QApplication>
#include <QByteArray>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <vector>

class TApplication
{
public:
    // Qt sees none of the program's arguments, only its name.
    TApplication(int& Argc, char** Argv);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Takes the program's main icon (resource MAINICON, when it has one) for every window.
    void Initialize();

    // Creates a form and keeps it until the application ends; the first is the main form.
    template <class TFormClass> void CreateForm(TFormClass*& Reference)
    {
        auto Form = std::make_unique<TFormClass>();
        Reference = Form.get();
        if (!FMainForm)
            FMainForm = Form.get();
        FForms.push_back(std::move(Form));
    }

    // Shows the main form and dispatches input until it is closed.
    void Run();

    // The program file's name without folder or extension, lower case after the first letter.
    QString Title() const { return FTitle; }
    static QString TitleFromProgramFile(const QString& Path);

    // Runs an event handler; an exception that leaves it is shown, and the program goes on.
    void Dispatch(const std::function<void()>& Handler);
    void ShowException(const std::exception& E);

private:
    // What Qt is given instead of the command line: the program's name and, where an X
    // server is there, the X11 platform before any other.
    struct TQtArguments
    {
        explicit TQtArguments(char* ProgramName);
        QByteArray Platforms;
        int Count = 0;
        std::vector<char*> Values;
    };

    TQtArguments FQtArguments;
    TDisplayOpening FDisplayOpening;
    QApplication FQtApplication;
    QString FTitle;
    std::vector<std::unique_ptr<QWidget>> FForms;
    QWidget* FMainForm = nullptr;
};

extern TApplication* Application;
