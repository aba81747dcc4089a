#pragma once

// The application's Qt part: the Qt application, given the program's name and nothing of its
// command line, and the title of its error box.

#include "controls.h"
#include "displayopening.h"

#include <QApplication>
#include <QByteArray>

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
    std::string Title;
};
