#pragma once

// The window driver on Qt: the real TForm1 of this process, given QTest's key and mouse events
// at the focused widget and read from its widgets, all on the event loop's thread while the
// scenarios run on their own.

#include "guithread.h"
#include "unit1.h"
#include "windowdriver.h"

#include <QAccessible>

#include <memory>
#include <string>
#include <string_view>

// The Qt driver's part: the window, and the inputs being handled on the event loop's thread.
struct TWindowDriver::TImpl
{
    std::unique_ptr<TForm1> FForm;
    int FRunning = 0;

    // Hands the input to the event loop, counted while it runs.
    template <class TInput> void Input(TInput Given)
    {
        InputOnGuiThread([this, Given] {
            ++FRunning;
            Given(*FForm);
            --FRunning;
        });
    }
    template <class TReading> auto Read(const TReading& Reading) const
    {
        return ReadOnGuiThread([this, &Reading] { return Reading(*FForm); });
    }
    void Keys(Qt::Key Key, Qt::KeyboardModifiers Modifiers);
    std::string Accessible(std::string_view Control, QAccessible::Text What) const;
};
