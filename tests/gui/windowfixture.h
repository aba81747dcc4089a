#pragma once

// Shows a fresh main window, active and focused as a user would find it at start.

#include "unit1.h"

#include "application.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

inline std::unique_ptr<TForm1> ShowFreshWindow()
{
    auto Window = std::make_unique<TForm1>();
    Window->show();
    QApplication::setActiveWindow(Window.get());
    if (!QTest::qWaitForWindowActive(Window.get()))
        qFatal("the main window did not become active");
    return Window;
}

// Runs Inspect on the modal box as soon as it is open and active (while something else
// blocks in its event loop), then lets Inspect close it.
inline void WhenModalBoxOpens(std::function<void(QWidget* Box)> Inspect)
{
    auto* Poll = new QTimer;
    QObject::connect(Poll, &QTimer::timeout, [Poll, Inspect] {
        QWidget* Box = QApplication::activeModalWidget();
        if (Box && QApplication::activeWindow() == Box) {
            Poll->stop();
            Poll->deleteLater();
            Inspect(Box);
        }
    });
    Poll->start(10);
}

// A test program for one test class, run under the program's own application object.
#define NODNOK_WINDOW_TEST_MAIN(TestClass)                                                         \
    int main(int argc, char* argv[])                                                               \
    {                                                                                              \
        TApplication Program(argc, argv);                                                          \
        Application->Initialize();                                                                 \
        TestClass Test;                                                                            \
        return QTest::qExec(&Test, argc, argv);                                                    \
    }
