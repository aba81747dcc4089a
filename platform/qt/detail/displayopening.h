#pragma once

// Opening the display while Qt's application object is made. Qt ends a program whose display
// it cannot open by abort(), after lines that speak of reinstalling; here the program says in
// one line why there is no display and exits with status 1.

#include <QString>

#include <string>

// The Qt platforms to try, X11 first (see TApplication), or empty to leave the choice to Qt:
// "xcb" where DISPLAY is set, then "wayland" where WAYLAND_DISPLAY is set, so that a display
// that does not answer falls back to the other.
QString PlatformsToTry();

// Why no display opened, as the environment tells.
std::string WhyNoDisplay();

// From construction until Opened(), Qt's messages are held back, and Qt's fatal end (no
// platform could start) is replaced by "PROGRAM: cannot open a display: WHY" and exit status 1.
// Opened() passes the held messages on, as they came.
class TDisplayOpening
{
public:
    explicit TDisplayOpening(const char* ProgramName);
    ~TDisplayOpening();
    TDisplayOpening(const TDisplayOpening&) = delete;
    TDisplayOpening& operator=(const TDisplayOpening&) = delete;

    void Opened();
};
