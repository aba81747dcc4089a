// A program that links the window layer without the main icon (a test, a timing) still shows
// its window and its error box; they have no icon of the program's, and the desktop gives them
// its default one.

#include "windowfixture.h"

#include <QApplication>
#include <QWidget>

class NoIconTest : public TWindowTest
{
    Q_OBJECT

private slots:
    void TheWindowAndTheErrorBoxShowWithoutAnIcon();
};

void NoIconTest::TheWindowAndTheErrorBoxShowWithoutAnIcon()
{
    QVERIFY(WindowOf(*W)->isActiveWindow());
    QVERIFY(WindowOf(*W)->windowIcon().isNull());
    const TBoxSeen Seen = PressOkAndReadTheBox(*W);
    QCOMPARE(Seen.Icon, QMessageBox::Critical);
    QVERIFY(!Seen.VisibleAfterClose);
    QVERIFY(QApplication::windowIcon().isNull());
    QVERIFY(QTest::qWaitFor([this] { return WindowOf(*W)->isActiveWindow(); }));
}

NODNOK_WINDOW_TEST_MAIN(NoIconTest)
#include "noicon_test.moc"
