#include "windowfixture.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cstdlib>

// The box that shows a conversion error, and what the window is like after it closes.
class ErrorBoxTest : public TWindowTest
{
    Q_OBJECT

private slots:
    void ShowsTheMessageWithAFullStop_data();
    void ShowsTheMessageWithAFullStop();
    void KeepsTheLinesAndGivesTheFocusBack();
    void GivesTheFocusBackToOkWhereverItWentMeanwhile_data();
    void GivesTheFocusBackToOkWhereverItWentMeanwhile();
    void WrapsAtHalfTheScreenAndAt500PixelsAtMost();
    void CopiesItselfAsPlainText_data();
    void CopiesItselfAsPlainText();
    void ShowsTheWholeMessage_data();
    void ShowsTheWholeMessage();
};

namespace {

// The test program's file is errorbox_test, and the box's caption is its name.
const QString Caption = QStringLiteral("errorbox_test");

void AddErrorRows()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("linesBefore");
    for (const WindowCases::TErrorCase& Case : WindowCases::ErrorCases)
        QTest::newRow(Case.Name.data()) << QtText(Case.First) << QtText(Case.Second)
                                        << QtText(Case.Message) << QtLines(Case.LinesBefore);
}

void Type(TForm1& W, const QString& First, const QString& Second)
{
    QTest::keyClicks(WidgetOf(*W.L1), First);
    QTest::keyClicks(WidgetOf(*W.L2), Second);
}

} // namespace

void ErrorBoxTest::ShowsTheMessageWithAFullStop_data()
{
    AddErrorRows();
}

void ErrorBoxTest::ShowsTheMessageWithAFullStop()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, message);
    QFETCH(QString, linesBefore);
    WindowOf(*W)->move(30, 40); // away from the screen's centre, where the box would be anyway
    Type(*W, first, second);
    const TBoxSeen Seen = PressOkAndReadTheBox(*W);
    QCOMPARE(Seen.Text, message);
    QCOMPARE(Seen.Title, Caption);
    QCOMPARE(Seen.Title, QtText(Application->Title()));
    QCOMPARE(Seen.Icon, QMessageBox::Critical);
    QCOMPARE(Seen.Buttons, QStringList{"OK"});
    QVERIFY(!Seen.Owned);
    QVERIFY(Seen.ApplicationModal);
    QVERIFY(Seen.TextSelectable);
    QCOMPARE(WidgetOf(*W->Memo1)->toPlainText(), linesBefore);
    // Centred on the window, frame on frame.
    const QRect Window = WindowOf(*W)->frameGeometry();
    QVERIFY(std::abs(Seen.Frame.center().x() - Window.center().x()) <= 1);
    QVERIFY(std::abs(Seen.Frame.center().y() - Window.center().y()) <= 1);
}

void ErrorBoxTest::KeepsTheLinesAndGivesTheFocusBack()
{
    const WindowCases::TErrorCase& Case = WindowCases::ErrorCases[1];
    Type(*W, QtText(Case.First), QtText(Case.Second));
    WidgetOf(*W->Button1)->setFocus();
    const TBoxSeen Seen = PressOkAndReadTheBox(*W);
    QCOMPARE(Seen.Text, QStringLiteral("'abc' is not a valid integer value."));
    QCOMPARE(WidgetOf(*W->Memo1)->toPlainText(), QStringLiteral("12 = 2^2 3^1 \n"));
    static_cast<void>(
        QTest::qWaitFor([&] { return QApplication::activeWindow() == WindowOf(*W); }));
    QCOMPARE(QApplication::activeWindow(), WindowOf(*W));
    QCOMPARE(QApplication::focusWidget(), WidgetOf(*W->Button1));

    WidgetOf(*W->L2)->selectAll();
    QTest::keyClicks(WidgetOf(*W->L2), "18");
    QTest::mouseClick(WidgetOf(*W->Button1), Qt::LeftButton);
    QCOMPARE(WidgetOf(*W->Memo1)->toPlainText(), QStringLiteral("12 = 2^2 3^1 \n18 = 2^1 3^2 \n"));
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

void ErrorBoxTest::CopiesItselfAsPlainText_data()
{
    AddErrorRows();
}

void ErrorBoxTest::CopiesItselfAsPlainText()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, message);
    Type(*W, first, second);
    const TBoxSeen Seen = PressOkAndReadTheBox(*W);
    const QString Rule(27, '-');
    QCOMPARE(Seen.Copied, Rule + "\n" + Caption + "\n" + Rule + "\n" + message + "\n" + Rule +
                              "\nOK   \n" + Rule + "\n");
    QVERIFY(!Seen.VisibleAfterClose);
}

void ErrorBoxTest::ShowsTheWholeMessage_data()
{
    QTest::addColumn<QString>("field");
    for (const WindowCases::TWholeMessageCase& Case : WindowCases::WholeMessageCases)
        QTest::newRow(Case.Name.data()) << QtText(Case.Field);
}

// Whatever its length or content, the text is shown whole, wrapped within a box that fits the
// screen, without a scroll bar while it fits and without an empty line under its last line.
void ErrorBoxTest::ShowsTheWholeMessage()
{
    QFETCH(QString, field);
    WidgetOf(*W->L1)->setText(field);
    WidgetOf(*W->L2)->setText("1");
    QCOMPARE(WidgetOf(*W->L1)->text(), field);
    const QString Message = QtText(WindowCases::NotANumberMessage(field.toStdString()));
    const TBoxSeen Seen = PressOkAndReadTheBox(*W);
    QCOMPARE(Seen.Text, Message);
    QCOMPARE(Seen.Shown, Message);
    // The view, which wraps anywhere, stands where the box's own label was, and no label shows
    // the text. Qt has no public way to that label: a Qt whose box is built otherwise fails here.
    QVERIFY2(Seen.ViewInLayout, "the message view is not in the box: its own label was not found");
    QCOMPARE(Seen.LabelTexts, QStringList());
    QCOMPARE(Seen.ScrollRange, 0);
    QVERIFY2(Seen.SpaceUnderText >= 0 && Seen.SpaceUnderText < Seen.LastLineHeight / 2,
             qPrintable(QString("%1 pixels under the text").arg(Seen.SpaceUnderText)));
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(Seen.Frame));
    QVERIFY(Seen.Copied.contains("\n" + Message + "\n"));
}

NODNOK_WINDOW_TEST_MAIN(ErrorBoxTest)
#include "errorbox_test.moc"
