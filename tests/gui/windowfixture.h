#pragma once

// Shows a fresh main window, active and focused as a user would find it at start.

#include "unit1.h"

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

// Runs Inspect on the modal box as soon as it is open (while something else blocks in its
// event loop), then lets Inspect close it.
inline void WhenModalBoxOpens(std::function<void(QWidget* Box)> Inspect)
{
    auto* Poll = new QTimer;
    QObject::connect(Poll, &QTimer::timeout, [Poll, Inspect] {
        if (QWidget* Box = QApplication::activeModalWidget()) {
            Poll->stop();
            Poll->deleteLater();
            Inspect(Box);
        }
    });
    Poll->start(10);
}
