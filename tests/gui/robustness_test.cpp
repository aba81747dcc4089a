#include "exceptionbox.h"
#include "windowfixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>

// Huge pasted texts and a long run of commands leave the window usable and its memory flat.
class RobustnessTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void HugeValidTextGivesItsLine();
    void HugeInvalidTextGivesAUsableBox();
    void ManyCommandsKeepOnlyTheLastLinesAndFlatMemory();

private:
    std::unique_ptr<TForm1> W;
};

namespace {

constexpr qsizetype Million = 1'000'000;

void Paste(QLineEdit* Field, const QString& Text)
{
    QGuiApplication::clipboard()->setText(Text);
    Field->setFocus();
    Field->selectAll();
    QTest::keyClick(Field, Qt::Key_V, Qt::ControlModifier);
}

void ExpectTheWindowStillWorks(TForm1& W)
{
    W.L1->setText("4");
    W.L2->setText("6");
    W.RG->SetItemIndex(3);
    QTest::mouseClick(W.Button1, Qt::LeftButton);
    QCOMPARE(W.Memo1->toPlainText(), QStringLiteral("4 = 2^2 \n6 = 2^1 3^1 \nNOD=2\nNOK=12\n"));
}

} // namespace

void RobustnessTest::init()
{
    W = ShowFreshWindow();
}

void RobustnessTest::cleanup()
{
    W.reset();
}

void RobustnessTest::HugeValidTextGivesItsLine()
{
    const QString Text = QString(Million, ' ') + "12";
    Paste(W->L1, Text);
    QCOMPARE(W->L1->text().size(), Million + 2);
    W->L2->setText("18");
    QTest::mouseClick(W->Button1, Qt::LeftButton);
    QCOMPARE(W->Memo1->document()->firstBlock().text(), Text + " = 2^2 3^1 ");
    QCOMPARE(W->Memo1->document()->firstBlock().next().text(), QStringLiteral("18 = 2^1 3^2 "));
    ExpectTheWindowStillWorks(*W);
}

void RobustnessTest::HugeInvalidTextGivesAUsableBox()
{
    const QString Text = QString(Million, '7') + "x";
    Paste(W->L1, Text);
    QRect BoxGeometry;
    QString Shown;
    QString Copied;
    bool Scrollable = false;
    WhenModalBoxOpens([&](QWidget* Widget) {
        auto* Box = qobject_cast<TExceptionBox*>(Widget);
        BoxGeometry = Box->frameGeometry();
        Shown = Box->MessageView()->toPlainText();
        Scrollable = Box->MessageView()->verticalScrollBar()->isVisible() &&
                     Box->MessageView()->verticalScrollBar()->maximum() > 0;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        Copied = QGuiApplication::clipboard()->text();
        QTest::mouseClick(Box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    QTest::mouseClick(W->Button1, Qt::LeftButton);

    const QRect Screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(Screen.contains(BoxGeometry), "the box must fit on the screen");
    QVERIFY(BoxGeometry.width() >= 200 && BoxGeometry.height() >= 60);
    QCOMPARE(Shown, "'" + Text + "' is not a valid integer value.");
    QVERIFY2(Scrollable, "a text longer than the screen must scroll");
    QVERIFY(Copied.contains("\n'" + Text + "' is not a valid integer value.\n"));
    QVERIFY(W->Memo1->toPlainText().isEmpty());
    ExpectTheWindowStillWorks(*W);
}

// Valid, invalid and empty fields in turn; the list holds only the last command's lines.
void RobustnessTest::ManyCommandsKeepOnlyTheLastLinesAndFlatMemory()
{
    CloseEveryBox Closer;
    W->RG->SetItemIndex(3);
    const QString Firsts[] = {"2147302777", "12x", ""};
    const auto RunCommands = [&](int Count) {
        for (int I = 0; I < Count; ++I) {
            W->L1->setText(Firsts[I % 3]);
            W->L2->setText(QString::number(I + 1));
            QTest::mouseClick(W->Button1, Qt::LeftButton);
        }
    };
    RunCommands(300);
    const long Before = ResidentKiB();
    RunCommands(10'000);
    const long After = ResidentKiB();
    qInfo("resident memory before %ld KiB, after 10000 commands %ld KiB", Before, After);

    QCOMPARE(W->Memo1->toPlainText(),
             QStringLiteral("2147302777 = 46327^1 46351^1 \n10000 = 2^4 5^4 \nNOD=1\n"
                            "NOK=21473027770000\n"));
    // Two in three commands fail: 200 of the first 300 and 6666 of the next 10,000.
    QCOMPARE(Closer.Closed, 200 + 6666);
#ifdef __SANITIZE_ADDRESS__
    qInfo("memory growth not checked: AddressSanitizer holds freed memory in quarantine");
#else
    QVERIFY2(After - Before < 20 * 1024, "memory must stay flat over many commands");
#endif
}

NODNOK_WINDOW_TEST_MAIN(RobustnessTest)
#include "robustness_test.moc"
