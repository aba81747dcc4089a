#include "windowfixture.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyleHints>
#include <QTextCursor>

// Huge pasted texts and a long run of commands leave the window usable and its memory flat.
class RobustnessTest : public TWindowTest
{
    Q_OBJECT

private slots:
    void HugeValidTextGivesItsLine_data();
    void HugeValidTextGivesItsLine();
    void HugeInvalidTextGivesAUsableBox();
    void ALongTextHoldsTheCursorSteadyOnlyWhileFocused();
    void ManyCommandsKeepOnlyTheLastLinesAndFlatMemory();
};

namespace {

constexpr qsizetype Million = 1'000'000;

// Goes through the clipboard and Ctrl+V, so the field's own paste handling is used, which setText
// would bypass. The selection makes the text replace the old content.
void Paste(QLineEdit* Field, const QString& Text)
{
    QGuiApplication::clipboard()->setText(Text);
    Field->setFocus();
    Field->selectAll();
    QTest::keyClick(Field, Qt::Key_V, Qt::ControlModifier);
}

// What Ctrl+C copies out of the list, its text selected from Start (in the document) to its end.
QString CopiedFrom(QPlainTextEdit* List, int Start)
{
    QTextCursor Selection(List->document());
    Selection.setPosition(Start);
    Selection.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    List->setTextCursor(Selection);
    List->setFocus();
    QTest::keyClick(List, Qt::Key_C, Qt::ControlModifier);
    return QGuiApplication::clipboard()->text();
}

// Compares huge texts without printing them.
bool Same(const QString& Actual, const QString& Expected)
{
    if (Actual == Expected)
        return true;
    qWarning("%lld characters where %lld were expected", static_cast<long long>(Actual.size()),
             static_cast<long long>(Expected.size()));
    return false;
}

// A failing QCOMPARE leaves only this helper, but the running test is still marked as failed. The
// numbers: 4 and 6 share the factor 2, and 4 * 6 / 2 = 12.
void ExpectTheWindowStillWorks(TForm1& W)
{
    WidgetOf(*W.L1)->setText("4");
    WidgetOf(*W.L2)->setText("6");
    W.RG->SetItemIndex(3);
    QTest::mouseClick(WidgetOf(*W.Button1), Qt::LeftButton);
    QCOMPARE(WidgetOf(*W.Memo1)->toPlainText(),
             QStringLiteral("4 = 2^2 \n6 = 2^1 3^1 \nNOD=2\nNOK=12\n"));
}

} // namespace

// Runs of blanks and of digits longer than Qt lays out in one wrapped block in bounded time.
void RobustnessTest::HugeValidTextGivesItsLine_data()
{
    QTest::addColumn<QString>("Text");
    QTest::addColumn<QString>("Factors");
    QTest::newRow("a million blanks") << QString(Million, ' ') + "12"
                                      << " = 2^2 3^1 ";
    QTest::newRow("a million zeros") << QString(Million, '0') + "12"
                                     << " = 2^2 3^1 ";
    QTest::newRow("ten million blanks and zeros")
        << QString(5 * Million, ' ') + "-" + QString(5 * Million, '0') + "12"
        << " = -1^1 2^2 3^1 ";
}

// The factor line is the text as typed, whole, in the list and in what is copied out of it, with
// the next line after it; a selection from inside the line copies the rest of it.
void RobustnessTest::HugeValidTextGivesItsLine()
{
    QFETCH(QString, Text);
    QFETCH(QString, Factors);
    Paste(WidgetOf(*W->L1), Text);
    QCOMPARE(WidgetOf(*W->L1)->text().size(), Text.size());
    WidgetOf(*W->L2)->setText("18");
    QTest::mouseClick(WidgetOf(*W->Button1), Qt::LeftButton);
    const QString Lines = Text + Factors + "\n18 = 2^1 3^2 \n";
    QVERIFY(Same(CopiedFrom(WidgetOf(*W->Memo1), 0), Lines));
    QVERIFY(Same(CopiedFrom(WidgetOf(*W->Memo1), 1), Lines.mid(1)));
    // A screen reader reads the same lines.
    QAccessibleInterface* ListRead = QAccessible::queryAccessibleInterface(WidgetOf(*W->Memo1));
    QVERIFY(ListRead);
    QVERIFY(Same(ListRead->text(QAccessible::Value), Lines));
    ExpectTheWindowStillWorks(*W);
}

void RobustnessTest::HugeInvalidTextGivesAUsableBox()
{
    const QString Text = QString(Million, '7') + "x";
    Paste(WidgetOf(*W->L1), Text);
    const TBoxSeen Seen = PressOkAndReadTheBox(*W, TCloseBy::ClickingOk);

    const QRect Screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(Screen.contains(Seen.Frame), "the box must fit on the screen");
    // A box shrunk to almost nothing would also fit on the screen, hence a lower limit as well.
    QVERIFY(Seen.Frame.width() >= 200 && Seen.Frame.height() >= 60);
    QCOMPARE(Seen.Shown, "'" + Text + "' is not a valid integer value.");
    QVERIFY2(Seen.ScrollBarVisible && Seen.ScrollRange > 0,
             "a text longer than the screen must scroll");
    QVERIFY(Seen.Copied.contains("\n'" + Text + "' is not a valid integer value.\n"));
    QVERIFY(!Seen.VisibleAfterClose);
    // The first field already fails, so no line is written before the box.
    QVERIFY(WidgetOf(*W->Memo1)->toPlainText().isEmpty());
    ExpectTheWindowStillWorks(*W);
}

// A field's cursor does not blink while the field has the focus and a text of megabytes (each
// blink would lay the whole text out again); every other cursor keeps the flash time it had,
// once the focus or the long text has gone.
void RobustnessTest::ALongTextHoldsTheCursorSteadyOnlyWhileFocused()
{
    QStyleHints& Hints = *QGuiApplication::styleHints();
    const int FlashTime = Hints.cursorFlashTime();
    QVERIFY(FlashTime > 0);
    QLineEdit* Field = WidgetOf(*W->L1);
    Paste(Field, QString(Million, '7'));
    QCOMPARE(Hints.cursorFlashTime(), 0);
    QTest::keyClick(Field, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), WidgetOf(*W->L2));
    QCOMPARE(Hints.cursorFlashTime(), FlashTime);
    QTest::keyClick(WidgetOf(*W->L2), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), Field);
    QCOMPARE(Hints.cursorFlashTime(), 0);
    Field->setText("12");
    QCOMPARE(Hints.cursorFlashTime(), FlashTime);
    Paste(Field, QString(Million, '7'));
    QCOMPARE(Hints.cursorFlashTime(), 0);
    W.reset();
    QCOMPARE(Hints.cursorFlashTime(), FlashTime);
}

// Valid, invalid and empty fields in turn; the list holds only the last command's lines.
void RobustnessTest::ManyCommandsKeepOnlyTheLastLinesAndFlatMemory()
{
    // Has to exist before the first failing command: the box is modal, and mouseClick would not
    // return while it is open.
    CloseEveryBox Closer;
    W->RG->SetItemIndex(3);
    const QString Firsts[] = {"2147302777", "12x", ""};
    const auto RunCommands = [&](int Count) {
        for (int I = 0; I < Count; ++I) {
            WidgetOf(*W->L1)->setText(Firsts[I % 3]);
            WidgetOf(*W->L2)->setText(QString::number(I + 1));
            QTest::mouseClick(WidgetOf(*W->Button1), Qt::LeftButton);
        }
    };
    // A warm-up, so that memory taken once and then kept is already part of the first measurement.
    RunCommands(300);
    const long Before = ResidentKiB();
    RunCommands(10'000);
    const long After = ResidentKiB();
    qInfo("resident memory before %ld KiB, after 10000 commands %ld KiB", Before, After);

    // The last pass has I = 9999, which 3 divides, so it uses the valid text with 10000 as the
    // second number. They share no factor, so NOK is their product, far beyond 32 bits.
    QCOMPARE(WidgetOf(*W->Memo1)->toPlainText(),
             QStringLiteral("2147302777 = 46327^1 46351^1 \n10000 = 2^4 5^4 \nNOD=1\n"
                            "NOK=21473027770000\n"));
    // Two in three commands fail: 200 of the first 300 and 6666 of the next 10,000.
    QCOMPARE(Closer.Closed, 200 + 6666);
#ifdef __SANITIZE_ADDRESS__
    qInfo("memory growth not checked: AddressSanitizer holds freed memory in quarantine");
#else
    // The limit is 20 MiB, about 2 KiB for each of the 10,000 commands, so even a small loss in
    // every command adds up to a failure.
    QVERIFY2(After - Before < 20 * 1024, "memory must stay flat over many commands");
#endif
}

NODNOK_WINDOW_TEST_MAIN(RobustnessTest)
#include "robustness_test.moc"
