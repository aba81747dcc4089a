#include "application.h"
#include "exceptionbox.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>

// The box that shows a conversion error, and what the window is like after it closes.
class ErrorBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void ShowsTheMessageWithAFullStop();
    void KeepsTheLinesAndGivesTheFocusBack();
    void CopiesItselfAsPlainText();
    void ShowsTheWholeMessage_data();
    void ShowsTheWholeMessage();
    void FullStopRule_data();
    void FullStopRule();
    void TitleComesFromTheProgramFile_data();
    void TitleComesFromTheProgramFile();

private:
    std::unique_ptr<TForm1> W;
};

namespace {

struct BoxSeen
{
    QString Text;
    QString Title;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QStringList Buttons;
    bool Owned = true;
    bool ApplicationModal = false;
    bool TextSelectable = false;
};

// Presses Ok on the window, reads the box that opens and closes it with Enter.
BoxSeen PressOkAndReadTheBox(TForm1& W)
{
    BoxSeen Seen;
    WhenModalBoxOpens([&Seen](QWidget* Widget) {
        auto* Box = qobject_cast<QMessageBox*>(Widget);
        QVERIFY(Box);
        Seen.Text = Box->text();
        Seen.Title = Box->windowTitle();
        Seen.Icon = Box->icon();
        for (QAbstractButton* Button : Box->buttons())
            Seen.Buttons << Button->text();
        Seen.Owned = Box->parentWidget() != nullptr;
        Seen.ApplicationModal = Box->windowModality() == Qt::ApplicationModal;
        Seen.TextSelectable = Box->textInteractionFlags() & Qt::TextSelectableByMouse;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    QTest::mouseClick(W.Button1, Qt::LeftButton);
    return Seen;
}

} // namespace

void ErrorBoxTest::init()
{
    W = ShowFreshWindow();
}

void ErrorBoxTest::cleanup()
{
    W.reset();
}

void ErrorBoxTest::ShowsTheMessageWithAFullStop()
{
    const BoxSeen Seen = PressOkAndReadTheBox(*W);
    QCOMPARE(Seen.Text, QStringLiteral("'' is not a valid integer value."));
    QCOMPARE(Seen.Title, Application->Title());
    QCOMPARE(Seen.Icon, QMessageBox::Critical);
    QCOMPARE(Seen.Buttons, QStringList{"OK"});
    QVERIFY(!Seen.Owned);
    QVERIFY(Seen.ApplicationModal);
    QVERIFY(Seen.TextSelectable);
    QVERIFY(W->Memo1->toPlainText().isEmpty());
}

void ErrorBoxTest::KeepsTheLinesAndGivesTheFocusBack()
{
    QTest::keyClicks(W->L1, "12");
    QTest::keyClicks(W->L2, "abc");
    W->Button1->setFocus();
    const BoxSeen Seen = PressOkAndReadTheBox(*W);
    QCOMPARE(Seen.Text, QStringLiteral("'abc' is not a valid integer value."));
    QCOMPARE(W->Memo1->toPlainText(), QStringLiteral("12 = 2^2 3^1 \n"));
    QTRY_COMPARE(QApplication::activeWindow(), W.get());
    QCOMPARE(QApplication::focusWidget(), W->Button1);

    W->L2->selectAll();
    QTest::keyClicks(W->L2, "18");
    QTest::mouseClick(W->Button1, Qt::LeftButton);
    QCOMPARE(W->Memo1->toPlainText(), QStringLiteral("12 = 2^2 3^1 \n18 = 2^1 3^2 \n"));
}

void ErrorBoxTest::CopiesItselfAsPlainText()
{
    QTest::keyClicks(W->L1, "- 12");
    QString Copied;
    WhenModalBoxOpens([&Copied](QWidget* Box) {
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        Copied = QGuiApplication::clipboard()->text();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!Box->isVisible());
    });
    QTest::mouseClick(W->Button1, Qt::LeftButton);
    const QString Rule(27, '-');
    QCOMPARE(Copied, Rule + "\n" + Application->Title() + "\n" + Rule +
                         "\n'- 12' is not a valid integer value.\n" + Rule + "\nOK   \n" + Rule +
                         "\n");
}

void ErrorBoxTest::ShowsTheWholeMessage_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("250 digits and a letter") << QString(250, '9') + "x";
    QTest::newRow("a NUL inside") << "1" + QString(QChar(0)) + "2";
    QTest::newRow("a NUL at the end") << "12" + QString(QChar(0));
    QTest::newRow("long words and blanks") << QString("abcdefghij ").repeated(40);
    QTest::newRow("300 characters in words") << QString("word ").repeated(53) + "x";
}

// Whatever its length or content, the text is shown whole, wrapped within a box that fits the
// screen, without a scroll bar while it fits and without an empty line under its last line.
void ErrorBoxTest::ShowsTheWholeMessage()
{
    QFETCH(QString, field);
    W->L1->setText(field);
    W->L2->setText("1");
    QCOMPARE(W->L1->text(), field);
    const QString Message = "'" + field + "' is not a valid integer value.";
    QString Text;
    QString Shown;
    QString Copied;
    QRect Box;
    bool Scrolls = true;
    int SpaceUnderText = -1;
    int LineHeight = 0;
    WhenModalBoxOpens([&](QWidget* Widget) {
        auto* ExceptionBox = qobject_cast<TExceptionBox*>(Widget);
        QVERIFY(ExceptionBox);
        QPlainTextEdit* View = ExceptionBox->MessageView();
        Text = ExceptionBox->text();
        Shown = View->toPlainText();
        Scrolls = View->verticalScrollBar()->maximum() > 0;
        QTextCursor End(View->document());
        End.movePosition(QTextCursor::End);
        const QRect LastLine = View->cursorRect(End);
        SpaceUnderText = View->viewport()->height() - 1 - LastLine.bottom();
        LineHeight = LastLine.height();
        Box = ExceptionBox->frameGeometry();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        Copied = QGuiApplication::clipboard()->text();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    QTest::mouseClick(W->Button1, Qt::LeftButton);
    QCOMPARE(Text, Message);
    QCOMPARE(Shown, Message);
    QVERIFY(!Scrolls);
    QVERIFY2(SpaceUnderText >= 0 && SpaceUnderText < LineHeight / 2,
             qPrintable(QString("%1 pixels under the text").arg(SpaceUnderText)));
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(Box));
    QVERIFY(Copied.contains("\n" + Message + "\n"));
}

void ErrorBoxTest::FullStopRule_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("letter") << "value"
                            << "value.";
    QTest::newRow("digit") << "12"
                           << "12.";
    QTest::newRow("slash, code 47") << "a/"
                                    << "a/.";
    QTest::newRow("full stop") << "done."
                               << "done.";
    QTest::newRow("blank") << "a "
                           << "a ";
    QTest::newRow("apostrophe") << "'a'"
                                << "'a'";
    QTest::newRow("double quote") << "a\""
                                  << "a\"";
    QTest::newRow("closing parenthesis") << "(a)"
                                         << "(a)";
    QTest::newRow("comma") << "a,"
                           << "a,";
    QTest::newRow("hyphen") << "a-"
                            << "a-";
    QTest::newRow("Cyrillic") << QStringLiteral("ошибка") << QStringLiteral("ошибка.");
}

void ErrorBoxTest::FullStopRule()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(TExceptionBox::WithFullStop(message), shown);
}

void ErrorBoxTest::TitleComesFromTheProgramFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("built program") << "/usr/bin/nodnok"
                                   << "nodnok";
    QTest::newRow("capitals") << "/opt/NodNok"
                              << "Nodnok";
    QTest::newRow("extension") << "/opt/bin/NODNOK.EXE"
                               << "Nodnok";
    QTest::newRow("first full stop") << "/x/my.prog.bin"
                                     << "my";
    QTest::newRow("relative") << "build/app/nodnok"
                              << "nodnok";
    QTest::newRow("hidden file") << "/opt/.hidden"
                                 << "";
}

void ErrorBoxTest::TitleComesFromTheProgramFile()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(TApplication::TitleFromProgramFile(path), title);
}

NODNOK_WINDOW_TEST_MAIN(ErrorBoxTest)
#include "errorbox_test.moc"
