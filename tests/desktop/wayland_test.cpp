// The window as a native Wayland client: the compositor knows it by the desktop entry's id and
// is told that the window and the box have one size only, a maximise request (what the title
// bar's maximise button sends) leaves them at their size instead of breaking the connection,
// and the error box is attached to the window.
// Run under a Wayland compositor with QT_QPA_PLATFORM=wayland.

#include "windowfixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

class WaylandTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void RunsNativelyWithTheDesktopEntrysId();
    void MaximiseRequestsLeaveTheWindowAtItsSize();
    void TheBoxIsAttachedToTheWindow();

private:
    TForm1* W = nullptr;
};

namespace {

// Asks for the maximised state as the title bar's button does, and gives the compositor time
// to answer.
void RequestMaximised(QWindow* Window)
{
    Window->setWindowStates(Qt::WindowMaximized);
    QTest::qWait(300);
}

// The smallest and largest sizes the compositor is told are both the window's own.
bool DeclaresOneSize(const QWindow* Window)
{
    return Window->minimumSize() == Window->size() && Window->maximumSize() == Window->size();
}

} // namespace

// The window is the application's main form, as in the program: a headless compositor has no
// keyboard to activate a window with, and the box then belongs to the main form.
void WaylandTest::initTestCase()
{
    Application->CreateForm(W);
    WindowOf(*W)->show();
    QVERIFY(QTest::qWaitForWindowExposed(WindowOf(*W)));
}

void WaylandTest::cleanupTestCase()
{
    WindowOf(*W)->close();
}

void WaylandTest::RunsNativelyWithTheDesktopEntrysId()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("io.github.nodnok.Nodnok"));
    QCOMPARE(WindowOf(*W)->size(), QSize(406, 239));
    QVERIFY(DeclaresOneSize(WindowOf(*W)->windowHandle()));
}

void WaylandTest::MaximiseRequestsLeaveTheWindowAtItsSize()
{
    for (int Attempt = 0; Attempt < 2; ++Attempt) {
        QWidget* Window = WindowOf(*W);
        RequestMaximised(Window->windowHandle());
        // The compositor's answers and the program's own request for the normal state are
        // round trips, slow on a busy machine.
        static_cast<void>(QTest::qWaitFor([&] { return Window->size() == QSize(406, 239); }));
        QCOMPARE(Window->size(), QSize(406, 239));
        QVERIFY(QTest::qWaitFor(
            [&] { return !(Window->windowHandle()->windowStates() & Qt::WindowMaximized); }));
        // Drawn again after the compositor's answers: a frame of a size it did not configure
        // would end the connection.
        WidgetOf(*W->L1)->setText(QString::number(Attempt));
        QTest::qWait(100);
        QVERIFY(Window->isVisible());
        QCOMPARE(Window->size(), QSize(406, 239));
        QVERIFY(!(Window->windowHandle()->windowStates() & Qt::WindowMaximized));
        QVERIFY(DeclaresOneSize(Window->windowHandle()));
    }
}

void WaylandTest::TheBoxIsAttachedToTheWindow()
{
    QWindow* Parent = nullptr;
    QSize BoxSize;
    QSize BoxSizeAfterMaximise;
    bool BoxDeclaresOneSize = false;
    // The box does not become active either: it is looked for as soon as it is drawn.
    QTimer::singleShot(0, [&] {
        QVERIFY(QTest::qWaitFor([] {
            return QApplication::activeModalWidget() &&
                   QTest::qWaitForWindowExposed(QApplication::activeModalWidget());
        }));
        QWidget* Box = QApplication::activeModalWidget();
        Parent = Box->windowHandle()->transientParent();
        BoxSize = Box->size();
        RequestMaximised(Box->windowHandle());
        static_cast<void>(QTest::qWaitFor([&] { return Box->size() == BoxSize; }));
        BoxSizeAfterMaximise = Box->size();
        BoxDeclaresOneSize = DeclaresOneSize(Box->windowHandle());
        Box->close();
    });
    QTest::mouseClick(WidgetOf(*W->Button1), Qt::LeftButton);
    QCOMPARE(Parent, WindowOf(*W)->windowHandle());
    QCOMPARE(BoxSizeAfterMaximise, BoxSize);
    QVERIFY(BoxDeclaresOneSize);
}

NODNOK_WINDOW_TEST_MAIN(WaylandTest)
#include "wayland_test.moc"
