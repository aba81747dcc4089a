/*
 * Drives the window W with simulated keys and clicks and compares the focus, the selected option
 * and the text of Memo1 with what is expected. Key tests send each key to whatever has the focus
 * at that moment, so every press depends on where the one before it left the focus. The tables in
 * WindowCases supply the rows, and keys travel through them as plain ints. The tests of the result
 * list look below its text as well, at blocks, wrapped lines, scroll range and, in the last one,
 * the pixels on the screen.
 */
#include "windowfixture.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <utility>

// Focus, keys and the mouse as a user drives the window, and the result list's behaviour.
class KeyboardTest : public TWindowTest
{
    Q_OBJECT

private slots:
    void TabCyclesThroughTheControls();
    void ShiftTabCyclesBackwards();
    void OnlyTheSelectedOptionTakesTheFocus();
    void ArrowKeysChooseWithinTheGroup_data();
    void ArrowKeysChooseWithinTheGroup();
    void KeysRunTheCommandOnlyOnTheButton_data();
    void KeysRunTheCommandOnlyOnTheButton();
    void ClickingOkShowsTheResults_data();
    void ClickingOkShowsTheResults();
    void AClickAnywhereInACellSelectsItsOption_data();
    void AClickAnywhereInACellSelectsItsOption();
    void ResultListIsReadOnlyButCopyable();
    void LongLinesWrapInTheResultList();
    void ANewCommandShowsOnlyItsLinesFromTheTop();
    void TheScrollBarFollowsEachCommandsLines();
};

namespace {

QWidget* Focused()
{
    return QApplication::focusWidget();
}

// The target is looked up anew at each call, which lets a run of Tabs walk from control to
// control. Some widget must have the focus already, as there is no other target to fall back on.
void Press(int Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
{
    QTest::keyClick(Focused(), static_cast<Qt::Key>(Key), Modifiers);
}

} // namespace

void KeyboardTest::TabCyclesThroughTheControls()
{
    // QCOMPARE leaves the function at the first mismatch, so a failure reports the first wrong
    // stop and not the ones that follow from it.
    for (std::string_view Next : WindowCases::TabOrder) {
        Press(Qt::Key_Tab);
        QCOMPARE(Focused(), FocusTargetNamed(*W, Next));
    }
}

void KeyboardTest::ShiftTabCyclesBackwards()
{
    for (std::string_view Next : WindowCases::ShiftTabOrder) {
        // Qt reports Shift+Tab as Key_Backtab with the Shift modifier still set, so the simulated
        // press has the same form.
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(Focused(), FocusTargetNamed(*W, Next));
    }
}

void KeyboardTest::OnlyTheSelectedOptionTakesTheFocus()
{
    QTest::mouseClick(OptionButton(*W->RG, 2), Qt::LeftButton);
    QCOMPARE(W->RG->ItemIndex(), 2);
    QCOMPARE(Focused(), OptionButton(*W->RG, 2));
    // The group counts as one stop beside L1, L2, Button1 and Memo1, so five Tabs make a full
    // round. Were each of the four options a stop, there would be eight, and five Tabs would end
    // on another control.
    for (int K = 0; K < 5; ++K)
        Press(Qt::Key_Tab);
    QCOMPARE(Focused(), OptionButton(*W->RG, 2));
    // One step back from the group wraps round to Memo1, the last stop.
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(Focused(), WidgetOf(*W->Memo1));
}

void KeyboardTest::ArrowKeysChooseWithinTheGroup_data()
{
    QTest::addColumn<int>("start");
    // QFETCH needs exactly the type named here, so the key is an int in the column, in the row and
    // in the test.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("selected");
    for (const WindowCases::TArrowCase& Case : WindowCases::ArrowCases)
        QTest::newRow(Case.Name.data()) << Case.Start << int(QtKey(Case.Key)) << Case.Selected;
}

void KeyboardTest::ArrowKeysChooseWithinTheGroup()
{
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, selected);
    W->RG->SetItemIndex(start);
    // Setting the index selects the option, but the arrow key goes to the focused widget, so the
    // starting option needs the focus too.
    OptionButton(*W->RG, start)->setFocus();
    Press(key);
    QCOMPARE(W->RG->ItemIndex(), selected);
    // The focus has to move along with the selection, otherwise the next arrow key would start
    // from the old option.
    QCOMPARE(Focused(), OptionButton(*W->RG, selected));
}

void KeyboardTest::KeysRunTheCommandOnlyOnTheButton_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("runs");
    for (const WindowCases::TKeyCase& Case : WindowCases::KeyCases)
        QTest::newRow(Case.Name.data()) << QtText(Case.Focus) << int(QtKey(Case.Key)) << Case.Runs;
}

void KeyboardTest::KeysRunTheCommandOnlyOnTheButton()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, runs);
    QTest::keyClicks(WidgetOf(*W->L1), QtText(WindowCases::OkKeyFirst));
    QTest::keyClicks(WidgetOf(*W->L2), QtText(WindowCases::OkKeySecond));
    // The focus is set after the typing, right before the key under test, so that key reaches the
    // control named in the row.
    FocusTargetNamed(*W, focus.toStdString())->setFocus();
    Press(key);
    const QString Results = QtLines(WindowCases::OkKeyLines);
    // Both fields hold valid numbers, so an empty list means that the command did not run, not
    // that it failed.
    QCOMPARE(WidgetOf(*W->Memo1)->toPlainText(), runs ? Results : QString());
}

void KeyboardTest::ClickingOkShowsTheResults_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("results");
    for (const WindowCases::TResultCase& Case : WindowCases::ResultCases)
        QTest::newRow(Case.Name.data())
            << QtText(Case.First) << QtText(Case.Second) << Case.Option << QtLines(Case.Lines);
}

void KeyboardTest::ClickingOkShowsTheResults()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, option);
    QFETCH(QString, results);
    QPushButton* Ok = WidgetOf(*W->Button1);
    QTest::keyClicks(WidgetOf(*W->L1), first);
    QTest::keyClicks(WidgetOf(*W->L2), second);
    QTest::mouseClick(OptionButton(*W->RG, option), Qt::LeftButton);
    QTest::mouseClick(Ok, Qt::LeftButton);
    QCOMPARE(WidgetOf(*W->Memo1)->toPlainText(), results);
    // The fields and the option keep their values; a second Ok replaces the lines.
    QTest::mouseClick(Ok, Qt::LeftButton);
    QCOMPARE(WidgetOf(*W->Memo1)->toPlainText(), results);
    QCOMPARE(WidgetOf(*W->L1)->text(), first);
    // The text is read from the widget and from the control's own Text(), which have to agree.
    QCOMPARE(QtText(W->L1->Text()), first);
    QCOMPARE(W->RG->ItemIndex(), option);
}

// Each option's cell is 87 x 23; its caption covers only the left part.
void KeyboardTest::AClickAnywhereInACellSelectsItsOption_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QPoint>("at");
    for (const WindowCases::TCellClickCase& Case : WindowCases::CellClickCases)
        QTest::newRow(Case.Name.data()) << Case.Option << QPoint(Case.At.Left, Case.At.Top);
}

void KeyboardTest::AClickAnywhereInACellSelectsItsOption()
{
    QFETCH(int, option);
    QFETCH(QPoint, at);
    // Another option is selected first, so the click has to change the index. With option 0
    // already selected, a click on it that had no effect would still pass; options 1 to 3 start
    // from 0, and option 0 starts from 3.
    W->RG->SetItemIndex(option == 0 ? 3 : 0);
    QRadioButton* Cell = OptionButton(*W->RG, option);
    // The click points are meant for a cell of this size; in a smaller one some could fall
    // outside.
    QCOMPARE(Cell->size(), QSize(87, 23));
    // A plain QRadioButton reacts only to clicks on its indicator and caption, so points to the
    // right of the caption show whether the whole cell responds.
    QTest::mouseClick(Cell, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(W->RG->ItemIndex(), option);
    QCOMPARE(Focused(), Cell);
}

void KeyboardTest::ResultListIsReadOnlyButCopyable()
{
    QPlainTextEdit* Memo1 = WidgetOf(*W->Memo1);
    QTest::keyClicks(WidgetOf(*W->L1), "12");
    QTest::keyClicks(WidgetOf(*W->L2), "18");
    QTest::mouseClick(WidgetOf(*W->Button1), Qt::LeftButton);
    const QString Results = Memo1->toPlainText();
    // The clipboard needs text of its own, or Ctrl+V would leave the list unchanged even if it
    // were editable. It also shows later that Ctrl+C replaced the text.
    QGuiApplication::clipboard()->setText("pasted");
    Memo1->setFocus();
    QTest::keyClicks(Focused(), "typed");
    Press(Qt::Key_V, Qt::ControlModifier);
    Press(Qt::Key_Delete);
    Press(Qt::Key_Backspace);
    Press(Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(Memo1->toPlainText(), Results);

    Press(Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), Results);
    QCOMPARE(Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(Memo1->verticalScrollBar()->isVisible());
}

void KeyboardTest::LongLinesWrapInTheResultList()
{
    QTest::keyClicks(WidgetOf(*W->L1), "2147483646");
    QTest::keyClicks(WidgetOf(*W->L2), "1");
    QTest::mouseClick(WidgetOf(*W->Button1), Qt::LeftButton);
    const QTextBlock First = WidgetOf(*W->Memo1)->document()->firstBlock();
    // The number is one below the largest 32-bit int, and its seven different prime factors make
    // the line long. Each factor is followed by a space, the last one too.
    QCOMPARE(First.text(), QStringLiteral("2147483646 = 2^1 3^2 7^1 11^1 31^1 151^1 331^1 "));
    // Wrapping does not split the text: it stays one block, and only the layout of that block has
    // several lines.
    QVERIFY(First.layout()->lineCount() > 1);
}

// The list is refilled in one edit: what was there goes, selection and scroll position too, as
// when it is emptied, and an error part-way leaves the lines written before it shown.
void KeyboardTest::ANewCommandShowsOnlyItsLinesFromTheTop()
{
    QPlainTextEdit* Memo1 = WidgetOf(*W->Memo1);
    QScrollBar* Bar = Memo1->verticalScrollBar();
    // Option 3 writes four lines: the factors of both numbers, NOD and NOK.
    W->RG->SetItemIndex(3);
    QTest::keyClicks(WidgetOf(*W->L1), "2147483646");
    const std::pair<QString, QString> Seconds[] = {
        {"-2147483646", "-2147483646 = -1^1 2^1 3^2 7^1 11^1 31^1 151^1 331^1 "},
        {"2147483644", "2147483644 = 2^2 233^1 1103^1 2089^1 "}};
    for (const auto& [Second, Line] : Seconds) {
        WidgetOf(*W->L2)->setText(Second);
        QTest::mouseClick(WidgetOf(*W->Button1), Qt::LeftButton);
        // The position is 0 in a list that cannot scroll, so the next check means something only
        // while there is a range.
        QVERIFY(Bar->maximum() > 0);
        QCOMPARE(Bar->value(), 0);
        QVERIFY(!Memo1->textCursor().hasSelection());
        // Four lines, each ended by a newline, leave an empty fifth block at the end.
        QCOMPARE(Memo1->document()->blockCount(), 5);
        QCOMPARE(Memo1->document()->findBlockByNumber(1).text(), Line);
        // The list is left scrolled to its end and fully selected, so the next command has a
        // position and a selection to clear. The last pass prepares the failing command below in
        // the same way.
        Bar->setValue(Bar->maximum());
        Memo1->selectAll();
    }

    WidgetOf(*W->L2)->setText("abc");
    const TBoxSeen Box = PressOkAndReadTheBox(*W);
    QCOMPARE(Box.Text, QStringLiteral("'abc' is not a valid integer value."));
    QCOMPARE(Memo1->toPlainText(),
             QStringLiteral("2147483646 = 2^1 3^2 7^1 11^1 31^1 151^1 331^1 \n"));
    QCOMPARE(Bar->value(), 0);
    QVERIFY(!Memo1->textCursor().hasSelection());
    QVERIFY(Memo1->document()->firstBlock().layout()->lineCount() > 1);
}

// Lines that overflow the list give the scroll bar a range, lines that fit take it away again,
// and the window shows the bar as it is after each command.
void KeyboardTest::TheScrollBarFollowsEachCommandsLines()
{
    QScrollBar* Bar = WidgetOf(*W->Memo1)->verticalScrollBar();
    // Reads the bar's rectangle from the screen, with the position given relative to the window.
    // Bar->grab() instead draws the widget afresh, so it shows the right state even when the
    // window has not been repainted.
    const auto Shown = [&] {
        const QRect Area(Bar->mapTo(WindowOf(*W), QPoint()), Bar->size());
        return WindowOf(*W)
            ->screen()
            ->grabWindow(WindowOf(*W)->winId(), Area.x(), Area.y(), Area.width(), Area.height())
            .toImage();
    };
    // What the window shows once it has drawn what changed (or after two seconds).
    const auto BarOnScreen = [&] {
        // QImage compares as unequal when the formats differ, even if the pixels match, hence the
        // conversion before the comparison.
        const QImage Now = Bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The wait handles events, which lets the pending repaint happen. Its result can be
        // dropped because after a timeout the outdated picture is returned, and the caller's
        // comparison with a fresh grab fails.
        static_cast<void>(QTest::qWaitFor([&] { return Shown() == Now; }, 2000));
        return Shown();
    };
    const auto Run = [&](const QString& Text1, const QString& Text2) {
        WidgetOf(*W->L1)->setText(Text1);
        WidgetOf(*W->L2)->setText(Text2);
        QTest::mouseClick(WidgetOf(*W->Button1), Qt::LeftButton);
        return BarOnScreen();
    };
    W->RG->SetItemIndex(3);
    const QImage Fitting = Run("4", "6");
    QCOMPARE(Bar->maximum(), 0);
    QCOMPARE(Fitting, Bar->grab().toImage().convertToFormat(QImage::Format_RGB32));
    const QImage Overflowing = Run("2147483646", "2147483646");
    QVERIFY(Bar->maximum() > 0);
    QCOMPARE(Overflowing, Bar->grab().toImage().convertToFormat(QImage::Format_RGB32));
    // Shows that the two states can be told apart at all; two equal or blank pictures would make
    // the other comparisons worthless.
    QVERIFY(Overflowing != Fitting);
    // Going back to short lines must restore the earlier picture pixel by pixel, with nothing left
    // of the longer bar state.
    QCOMPARE(Run("4", "6"), Fitting);
    QCOMPARE(Bar->maximum(), 0);
}

NODNOK_WINDOW_TEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
