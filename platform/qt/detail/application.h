#pragma once

// The application's Qt part: the Qt application, given the program's name and nothing of its
// command line, and the title of its error box.

#include "controls.h"
#include "displayopening.h"
#include "sessionbus.h"

#include <QApplication>
#include <QByteArray>
#include <QIcon>

#include <string>
#include <vector>

struct TApplication::TImpl
{
    explicit TImpl(char* ProgramName);

    // What Qt is given instead of the command line: the program's name and, where an X
    // server is there, the X11 platform before any other.
    struct TQtArguments
    {
        explicit TQtArguments(char* ProgramName);
        QByteArray Platforms;
        int Count = 0;
        std::vector<char*> Values;
    };

    TQtArguments QtArguments;
    TDisplayOpening DisplayOpening;
    QApplication QtApplication;
    TSessionBusConnection SessionBus;
    std::string Title;
    QIcon MainIcon; // every window's, from the moment the first form's window exists
};

// Makes the program's main icon every window's. Called once the first form's window exists: a
// window made while the application already has its icon writes the icon, in every size, to the
// window system twice, as it is made and again for its widget.
void UseMainIcon();
