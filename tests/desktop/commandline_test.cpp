// The program takes nothing from the command line: Qt's own options given to it change neither
// the platform, the title, the geometry, the layout direction nor the style.
// Run offscreen (QT_QPA_PLATFORM=offscreen); the options are given by the test itself.

#include "windowfixture.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>

// Both tests look at the one application that main builds with Qt's options in its argument list.
class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void QtSeesOnlyTheProgramName();
    void TheWindowIsAsDesigned();
};

void CommandLineTest::QtSeesOnlyTheProgramName()
{
    // Of the thirteen words main passes, only argv[0] may be left.
    QCOMPARE(QCoreApplication::arguments().size(), 1);
    // This value comes from the environment; -platform asks for minimal.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    QVERIFY(qApp->styleSheet().isEmpty());
}

void CommandLineTest::TheWindowIsAsDesigned()
{
    const auto Form = ShowFreshWindow();
    const QWidget* W = WindowOf(*Form);
    QCOMPARE(W->windowTitle(), QStringLiteral("НОД и НОК"));
    QCOMPARE(W->windowHandle()->title(), QStringLiteral("НОД и НОК"));
    // -qwindowgeometry asks for 300x200 at 10,10, which neither this size nor the centred position
    // below may follow.
    QCOMPARE(W->size(), QSize(406, 239));
    const QRect Desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    QCOMPARE(W->frameGeometry().topLeft(),
             QPoint((Desktop.width() - W->frameGeometry().width()) / 2,
                    (Desktop.height() - W->frameGeometry().height()) / 2));
    QCOMPARE(WidgetOf(*Form->L1)->x(), 200);
    QCOMPARE(W->palette().color(QPalette::Button), QApplication::palette().color(QPalette::Button));
    QVERIFY(W->styleSheet().isEmpty());
}

int main(int argc, char* argv[])
{
    QTemporaryDir Folder;
    // The name is encoded as a command-line argument would be, and the file is opened by that same
    // encoded name, so the option points at the file written here.
    const QByteArray StyleSheet = Folder.filePath("red.qss").toLocal8Bit();
    QFile Style(QString::fromLocal8Bit(StyleSheet));
    // Without a readable style sheet the option would have nothing to apply and the checks would
    // prove nothing, so the run fails here.
    if (!Style.open(QIODevice::WriteOnly) || Style.write("* { background: red; }") < 0)
        return 2;
    Style.close();
    QByteArrayList Words = {argv[0],       "-platform",        "minimal",       "-qwindowtitle",
                            "Other",       "-qwindowgeometry", "300x200+10+10", "-reverse",
                            "-stylesheet", StyleSheet,         "-style",        "windows",
                            "-widgetcount"};
    // These pointers lead into the arrays held by Words. Qt needs the argument data for as long as
    // the application object lives, so both lists are declared before Program and left unchanged
    // after it.
    std::vector<char*> Arguments;
    for (QByteArray& Word : Words)
        Arguments.push_back(Word.data());
    // argv ends with a null pointer by convention; Count is taken from Words and leaves it out.
    Arguments.push_back(nullptr);
    int Count = static_cast<int>(Words.size());
    TApplication Program(Count, Arguments.data());
    Application->Initialize();
    CommandLineTest Test;
    // QTest gets the program name at most, so arguments given to the test executable itself have
    // no effect.
    return QTest::qExec(&Test, std::min(argc, 1), argv);
}

#include "commandline_test.moc"
