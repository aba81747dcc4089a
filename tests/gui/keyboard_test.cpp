#include "windowfixture.h"

#include <QClipboard>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

// Focus, keys and the mouse as a user drives the window, and the result list's behaviour.
class KeyboardTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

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

private:
    std::unique_ptr<TForm1> W;
};

namespace {

QWidget* Focused()
{
    return QApplication::focusWidget();
}

void Press(int Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
{
    QTest::keyClick(Focused(), static_cast<Qt::Key>(Key), Modifiers);
}

} // namespace

void KeyboardTest::init()
{
    W = ShowFreshWindow();
}

void KeyboardTest::cleanup()
{
    W.reset();
}

void KeyboardTest::TabCyclesThroughTheControls()
{
    const QList<QWidget*> Order = {W->L1, W->L2, W->Button1, W->Memo1, W->RG->Button(0)};
    for (QWidget* Next : Order) {
        Press(Qt::Key_Tab);
        QCOMPARE(Focused(), Next);
    }
}

void KeyboardTest::ShiftTabCyclesBackwards()
{
    const QList<QWidget*> Order = {W->Memo1, W->Button1, W->L2, W->L1, W->RG->Button(0)};
    for (QWidget* Next : Order) {
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(Focused(), Next);
    }
}

void KeyboardTest::OnlyTheSelectedOptionTakesTheFocus()
{
    QTest::mouseClick(W->RG->Button(2), Qt::LeftButton);
    QCOMPARE(W->RG->ItemIndex(), 2);
    QCOMPARE(Focused(), W->RG->Button(2));
    for (int K = 0; K < 5; ++K)
        Press(Qt::Key_Tab);
    QCOMPARE(Focused(), W->RG->Button(2));
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(Focused(), W->Memo1);
}

void KeyboardTest::ArrowKeysChooseWithinTheGroup_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("selected");
    QTest::newRow("Down") << 0 << int(Qt::Key_Down) << 1;
    QTest::newRow("Right") << 1 << int(Qt::Key_Right) << 2;
    QTest::newRow("Down wraps") << 3 << int(Qt::Key_Down) << 0;
    QTest::newRow("Up wraps") << 0 << int(Qt::Key_Up) << 3;
    QTest::newRow("Left") << 2 << int(Qt::Key_Left) << 1;
}

void KeyboardTest::ArrowKeysChooseWithinTheGroup()
{
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, selected);
    W->RG->SetItemIndex(start);
    W->RG->Button(start)->setFocus();
    Press(key);
    QCOMPARE(W->RG->ItemIndex(), selected);
    QCOMPARE(Focused(), W->RG->Button(selected));
}

void KeyboardTest::KeysRunTheCommandOnlyOnTheButton_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("runs");
    QTest::newRow("Enter on Ok") << "Button1" << int(Qt::Key_Return) << true;
    QTest::newRow("keypad Enter on Ok") << "Button1" << int(Qt::Key_Enter) << true;
    QTest::newRow("Space on Ok") << "Button1" << int(Qt::Key_Space) << true;
    QTest::newRow("Esc on Ok") << "Button1" << int(Qt::Key_Escape) << false;
    QTest::newRow("Enter in L1") << "L1" << int(Qt::Key_Return) << false;
    QTest::newRow("Enter in L2") << "L2" << int(Qt::Key_Return) << false;
    QTest::newRow("Esc in L2") << "L2" << int(Qt::Key_Escape) << false;
    QTest::newRow("Enter in the group") << "RG" << int(Qt::Key_Return) << false;
    QTest::newRow("Enter in the list") << "Memo1" << int(Qt::Key_Return) << false;
}

void KeyboardTest::KeysRunTheCommandOnlyOnTheButton()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, runs);
    QTest::keyClicks(W->L1, "12");
    QTest::keyClicks(W->L2, "18");
    const QHash<QString, QWidget*> Targets = {{"Button1", W->Button1},
                                              {"L1", W->L1},
                                              {"L2", W->L2},
                                              {"Memo1", W->Memo1},
                                              {"RG", W->RG->Button(0)}};
    Targets.value(focus)->setFocus();
    Press(key);
    const QString Results = QStringLiteral("12 = 2^2 3^1 \n18 = 2^1 3^2 \n");
    QCOMPARE(W->Memo1->toPlainText(), runs ? Results : QString());
}

void KeyboardTest::ClickingOkShowsTheResults_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("results");
    QTest::newRow("both") << "12"
                          << "18" << 3 << "12 = 2^2 3^1 \n18 = 2^1 3^2 \nNOD=6\nNOK=36\n";
    QTest::newRow("LCM beyond the Integer range")
        << "2147483647"
        << "2147483646" << 2
        << "2147483647 = 2147483647^1 \n2147483646 = 2^1 3^2 7^1 11^1 31^1 151^1 331^1 \n"
           "NOK=4611686011984936962\n";
    QTest::newRow("negative and zero") << "-12"
                                       << "0" << 1 << "-12 = -1^1 2^2 3^1 \n0 = \nNOD=12\n";
    QTest::newRow("hexadecimal, blank kept")
        << " $0C"
        << "8" << 3 << " $0C = 2^2 3^1 \n8 = 2^3 \nNOD=4\nNOK=24\n";
}

void KeyboardTest::ClickingOkShowsTheResults()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, option);
    QFETCH(QString, results);
    QTest::keyClicks(W->L1, first);
    QTest::keyClicks(W->L2, second);
    QTest::mouseClick(W->RG->Button(option), Qt::LeftButton);
    QTest::mouseClick(W->Button1, Qt::LeftButton);
    QCOMPARE(W->Memo1->toPlainText(), results);
    // The fields and the option keep their values; a second Ok replaces the lines.
    QTest::mouseClick(W->Button1, Qt::LeftButton);
    QCOMPARE(W->Memo1->toPlainText(), results);
    QCOMPARE(W->L1->text(), first);
    QCOMPARE(W->RG->ItemIndex(), option);
}

// Each option's cell is 87 x 23; its caption covers only the left part.
void KeyboardTest::AClickAnywhereInACellSelectsItsOption_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QPoint>("at");
    QTest::newRow("НОД, blank right of the caption") << 1 << QPoint(80, 11);
    QTest::newRow("НОК, bottom-right corner") << 2 << QPoint(86, 22);
    QTest::newRow("НОД + НОК, top-left corner") << 3 << QPoint(0, 0);
    QTest::newRow("НОК, above the circle") << 2 << QPoint(8, 1);
    QTest::newRow("Ничего, from another option") << 0 << QPoint(84, 20);
}

void KeyboardTest::AClickAnywhereInACellSelectsItsOption()
{
    QFETCH(int, option);
    QFETCH(QPoint, at);
    W->RG->SetItemIndex(option == 0 ? 3 : 0);
    QRadioButton* Cell = W->RG->Button(option);
    QCOMPARE(Cell->size(), QSize(87, 23));
    QTest::mouseClick(Cell, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(W->RG->ItemIndex(), option);
    QCOMPARE(Focused(), Cell);
}

void KeyboardTest::ResultListIsReadOnlyButCopyable()
{
    QTest::keyClicks(W->L1, "12");
    QTest::keyClicks(W->L2, "18");
    QTest::mouseClick(W->Button1, Qt::LeftButton);
    const QString Results = W->Memo1->toPlainText();
    QGuiApplication::clipboard()->setText("pasted");
    W->Memo1->setFocus();
    QTest::keyClicks(Focused(), "typed");
    Press(Qt::Key_V, Qt::ControlModifier);
    Press(Qt::Key_Delete);
    Press(Qt::Key_Backspace);
    Press(Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(W->Memo1->toPlainText(), Results);

    Press(Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), Results);
    QCOMPARE(W->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(W->Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(W->Memo1->verticalScrollBar()->isVisible());
}

void KeyboardTest::LongLinesWrapInTheResultList()
{
    QTest::keyClicks(W->L1, "2147483646");
    QTest::keyClicks(W->L2, "1");
    QTest::mouseClick(W->Button1, Qt::LeftButton);
    const QTextBlock First = W->Memo1->document()->firstBlock();
    QCOMPARE(First.text(), QStringLiteral("2147483646 = 2^1 3^2 7^1 11^1 31^1 151^1 331^1 "));
    QVERIFY(First.layout()->lineCount() > 1);
}

NODNOK_WINDOW_TEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
