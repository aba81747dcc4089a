#include "guithread.h"

#include <QApplication>
#include <QMetaObject>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdio>
#include <thread>

namespace {

bool OnTheGuiThread()
{
    return QThread::currentThread() == qApp->thread();
}

} // namespace

int RunTestsBesideTheEventLoop()
{
    // Each test's window goes before the next one comes: the loop must outlive them all.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    int Status = 1;
    std::thread User([&Status] {
        Status = RUN_ALL_TESTS();
        // A filter that matches nothing is a mistake in the command, not a pass.
        if (testing::UnitTest::GetInstance()->test_to_run_count() == 0 &&
            !GTEST_FLAG_GET(list_tests)) {
            std::fputs("no test matches the filter\n", stderr);
            Status = 1;
        }
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    });
    QApplication::exec();
    User.join();
    return Status;
}

void InputOnGuiThread(std::function<void()> Input)
{
    if (OnTheGuiThread())
        qFatal("the window's input is given from the tests' own thread");
    QMetaObject::invokeMethod(qApp, std::move(Input), Qt::QueuedConnection);
}

void OnGuiThread(const std::function<void()>& Reading)
{
    if (OnTheGuiThread())
        qFatal("the window is read from the tests' own thread");
    QMetaObject::invokeMethod(qApp, Reading, Qt::BlockingQueuedConnection);
}
