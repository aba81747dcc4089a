#pragma once

// The application's Qt part: the Qt application, given the program's name and nothing of its
// command line, and the program's main icon.

#include "controls.h"
#include "displayopening.h"
#include "sessionbus.h"

#include <QApplication>
#include <QByteArray>
#include <QIcon>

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
    QIcon MainIcon;  // every window's, from the moment the first form's window has been drawn
    QIcon FrameIcon; // its sizes that frames and task bars show, until then
};

// Makes the program's main icon every window's, where no window has it yet. Called once the
// first form's window exists: a window made while the application already has its icon writes
// the icon, in every size, to the window system twice, as it is made and again for its widget.
void UseMainIcon();

// As UseMainIcon, for the first form's window just before it is first shown: the window system is
// given the icon's sizes up to 64 pixels now, and all of them once the window has been drawn.
// The sizes of 128 and 256 pixels, which only task switchers show, are nine tenths of the icon's
// pixels; made and sent before mapping they delay the window's first frame by about 1.5 ms.
void UseMainIconOnceDrawn(QWindow& Window);
