#pragma once

// Shows a fresh main window, active and focused as a user would find it at start.

#include "unit1.h"

#include "application.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <chrono>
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

// Closes every message box as soon as it is shown, as a user pressing Enter would, and
// notes when the last one appeared.
class CloseEveryBox : public QObject
{
public:
    CloseEveryBox() { qApp->installEventFilter(this); }
    ~CloseEveryBox() override { qApp->removeEventFilter(this); }

    int Closed = 0;
    std::chrono::steady_clock::time_point LastShown;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::Show && qobject_cast<QMessageBox*>(Watched)) {
            ++Closed;
            LastShown = std::chrono::steady_clock::now();
            QMetaObject::invokeMethod(static_cast<QWidget*>(Watched), &QWidget::close,
                                      Qt::QueuedConnection);
        }
        return false;
    }
};

// Resident memory of this process in KiB, -1 where /proc does not tell.
inline long ResidentKiB()
{
    QFile Status("/proc/self/status");
    if (!Status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& Line : Status.readAll().split('\n')) {
        if (Line.startsWith("VmRSS:"))
            return Line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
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
