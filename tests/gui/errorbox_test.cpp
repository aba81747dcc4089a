#include "windowfixture.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cstdlib>

// The box that shows a conversion error as only Qt tells it, and where the focus goes after it
// closes.
class ErrorBoxTest : public TWindowTest
{
    Q_OBJECT

private slots:
    void IsACriticalModalBoxOfTheApplicationCentredOnTheWindow();
    void GivesTheFocusBackToOkWhereverItWentMeanwhile_data();
    void GivesTheFocusBackToOkWhereverItWentMeanwhile();
    void WrapsAtHalfTheScreenAndAt500PixelsAtMost();
};

// What only Qt tells of the box, whatever its message: its icon, that it belongs to the
// application (not to the window) and blocks all of it, that its text can be selected (these
// the scenarios check on every row too), what Ctrl+C copies, word for word, and that it stands
// centred on the window, frame on frame. The test program's file is errorbox_test, and
// the box's caption is its name.
void ErrorBoxTest::IsACriticalModalBoxOfTheApplicationCentredOnTheWindow()
{
    WindowOf(*W)->move(30, 40); // away from the screen's centre, where the box would be anyway
    WidgetOf(*W->L1)->setText("12");
    WidgetOf(*W->L2)->setText("abc");
    const TBoxSeen Seen = PressOkAndReadTheBox(*W);
    QCOMPARE(Seen.Text, QStringLiteral("'abc' is not a valid integer value."));
    QCOMPARE(Seen.Title, QStringLiteral("errorbox_test"));
    QCOMPARE(Seen.Title, QtText(Application->Title()));
    QCOMPARE(Seen.Icon, QMessageBox::Critical);
    QVERIFY(!Seen.Owned);
    QVERIFY(Seen.ApplicationModal);
    QVERIFY(Seen.TextSelectable);
    QVERIFY(!Seen.VisibleAfterClose);
    const QString Rule(27, '-');
    QCOMPARE(Seen.Copied, Rule + "\nerrorbox_test\n" + Rule +
                              "\n'abc' is not a valid integer value.\n" + Rule + "\nOK   \n" +
                              Rule + "\n");
    const QRect Window = WindowOf(*W)->frameGeometry();
    QVERIFY(std::abs(Seen.Frame.center().x() - Window.center().x()) <= 1);
    QVERIFY(std::abs(Seen.Frame.center().y() - Window.center().y()) <= 1);
}

void ErrorBoxTest::GivesTheFocusBackToOkWhereverItWentMeanwhile_data()
{
    QTest::addColumn<int>("key"); // 0: Ok clicked
    QTest::addColumn<QString>("focusedMeanwhile");
    QTest::newRow("clicked, L1 focused meanwhile") << 0 << "L1";
    QTest::newRow("Space, L2 focused meanwhile") << int(Qt::Key_Space) << "L2";
    QTest::newRow("Enter, the list focused meanwhile") << int(Qt::Key_Return) << "Memo1";
}

// The focus goes back to the control that had it when Ok was pressed, even where the window's
// focus moved while the box was open: Qt alone would give it to the control focused last.
void ErrorBoxTest::GivesTheFocusBackToOkWhereverItWentMeanwhile()
{
    QFETCH(int, key);
    QFETCH(QString, focusedMeanwhile);
    WidgetOf(*W->L1)->setText("abc");
    WidgetOf(*W->L2)->setText("1");
    QWidget* Ok = WidgetOf(*W->Button1);
    QWidget* Meanwhile = ControlNamed(*W, focusedMeanwhile.toStdString());
    Ok->setFocus();
    QWidget* WindowFocusMeanwhile = nullptr;
    WhenModalBoxOpens([this, Meanwhile, &WindowFocusMeanwhile](QWidget*) {
        Meanwhile->setFocus();
        WindowFocusMeanwhile = WindowOf(*W)->focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    if (key == 0)
        QTest::mouseClick(Ok, Qt::LeftButton);
    else
        QTest::keyClick(Ok, Qt::Key(key));
    QCOMPARE(WindowFocusMeanwhile, Meanwhile);
    static_cast<void>(
        QTest::qWaitFor([&] { return QApplication::activeWindow() == WindowOf(*W); }));
    QCOMPARE(QApplication::activeWindow(), WindowOf(*W));
    QCOMPARE(QApplication::focusWidget(), Ok);
}

// A message longer than a line is wrapped at half the screen's width, but never wider than 500
// pixels: a screen of 1280 pixels or more shows the limit (tests/CMakeLists.txt runs the box's
// tests on one as well).
void ErrorBoxTest::WrapsAtHalfTheScreenAndAt500PixelsAtMost()
{
    WidgetOf(*W->L1)->setText(QString("word ").repeated(400));
    WidgetOf(*W->L2)->setText("1");
    int ViewWidth = -1;
    WhenModalBoxOpens([&ViewWidth](QWidget* Box) {
        if (const QPlainTextEdit* View = ErrorBoxMessageView(Box))
            ViewWidth = View->width();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    QTest::mouseClick(WidgetOf(*W->Button1), Qt::LeftButton);
    const int ScreenWidth = QGuiApplication::primaryScreen()->availableGeometry().width();
    QCOMPARE(ViewWidth, std::min(ScreenWidth / 2, 500));
}

NODNOK_WINDOW_TEST_MAIN(ErrorBoxTest)
#include "errorbox_test.moc"
