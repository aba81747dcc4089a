#include "windowfixture.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <utility>

// The result list as only Qt can tell: its scroll bar, the wrapping of its lines, and the
// document and scroll position each command leaves.
class KeyboardTest : public TWindowTest
{
    Q_OBJECT

private slots:
    void TheResultListShowsAVerticalScrollBarOnly();
    void LongLinesWrapInTheResultList();
    void ANewCommandShowsOnlyItsLinesFromTheTop();
    void TheScrollBarFollowsEachCommandsLines();
};

// Always a vertical bar, never a horizontal one: long lines wrap.
void KeyboardTest::TheResultListShowsAVerticalScrollBarOnly()
{
    QPlainTextEdit* Memo1 = WidgetOf(*W->Memo1);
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
