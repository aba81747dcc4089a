// Times the window as a user meets it with huge input: Ok on a field holding a million
// characters (a valid number behind a million blanks, and an invalid text up to the moment
// its error box is painted), and the resident memory over 10,000 Ok commands.
// Run offscreen: QT_QPA_PLATFORM=offscreen window_timings
// With arguments, one huge valid text instead: pasted into the first field, Ok clicked, the
// window drawn with its lines, then the whole list selected and copied back out (checked).
//   window_timings blanks|zeros CHARACTERS   (CHARACTERS blanks or zeros, then "12")

#include "windowfixture.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using Clock = std::chrono::steady_clock;

long long Milliseconds(Clock::duration Span)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Span).count();
}

// Fills the fields and paints them, as a user sees them before the click, then clicks Ok and
// repaints; returns the moment of the click.
Clock::time_point PressOk(TForm1& Window, const QString& Text1, const QString& Text2)
{
    WidgetOf(*Window.L1)->setText(Text1);
    WidgetOf(*Window.L2)->setText(Text2);
    WindowOf(Window)->repaint();
    const Clock::time_point Start = Clock::now();
    QTest::mouseClick(WidgetOf(*Window.Button1), Qt::LeftButton);
    WindowOf(Window)->repaint();
    return Start;
}

// Closes each message box once it has been painted, and notes when the last one was: the moment
// a user sees the box, its text laid out and drawn.
class CloseEveryPaintedBox : public QObject
{
public:
    CloseEveryPaintedBox() { qApp->installEventFilter(this); }
    ~CloseEveryPaintedBox() override { qApp->removeEventFilter(this); }

    Clock::time_point LastPainted;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        auto* Box = qobject_cast<QMessageBox*>(Watched);
        if (Box && Event->type() == QEvent::Paint) {
            // Queued: it runs once the box and everything in it are drawn.
            QMetaObject::invokeMethod(
                Box,
                [this, Box] {
                    LastPainted = Clock::now();
                    Box->close();
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

// Pastes Text into the first field as a user would and draws the window; with "18" in the
// second field, clicks Ok and draws the window; then selects the whole list and copies it.
// Prints the times of the three steps and fails when the copied text is not the lines exactly.
int TimeHugeLine(TForm1& Window, const QString& Text)
{
    QLineEdit& Field = *WidgetOf(*Window.L1);
    QGuiApplication::clipboard()->setText(Text);
    Field.setFocus();
    Field.selectAll();
    const Clock::time_point PasteStart = Clock::now();
    QTest::keyClick(&Field, Qt::Key_V, Qt::ControlModifier);
    WindowOf(Window)->repaint();
    const Clock::duration Pasting = Clock::now() - PasteStart;
    if (Field.text() != Text)
        return std::fprintf(stderr, "the paste did not give the field the text\n"), 1;
    const Clock::time_point Start = PressOk(Window, Text, "18");
    const Clock::time_point Shown = Clock::now();

    QPlainTextEdit& List = *WidgetOf(*Window.Memo1);
    List.setFocus();
    QTest::keyClick(&List, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&List, Qt::Key_C, Qt::ControlModifier);
    const QString Copied = QGuiApplication::clipboard()->text();
    const Clock::time_point CopiedAt = Clock::now();
    std::printf("%lld characters: pasted in %lld ms, lines shown after %lld ms, copied back in "
                "%lld ms\n",
                static_cast<long long>(Text.size()), Milliseconds(Pasting),
                Milliseconds(Shown - Start), Milliseconds(CopiedAt - Shown));
    if (Copied != Text + " = 2^2 3^1 \n18 = 2^1 3^2 \n")
        return std::fprintf(stderr, "the list copied is not its lines\n"), 1;
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    TApplication Program(argc, argv);
    Application->Initialize();
    TForm1 Window;
    WindowOf(Window)->show();
    const qsizetype Million = 1'000'000;

    if (argc == 3) {
        const bool Blanks = std::strcmp(argv[1], "blanks") == 0;
        if (!Blanks && std::strcmp(argv[1], "zeros") != 0)
            return std::fprintf(stderr, "usage: window_timings [blanks|zeros CHARACTERS]\n"), 2;
        const qsizetype Characters = std::atoll(argv[2]);
        return TimeHugeLine(Window, QString(Characters, Blanks ? ' ' : '0') + "12");
    }

    const Clock::time_point ValidStart = PressOk(Window, QString(Million, ' ') + "12", "18");
    std::printf("Ok with 1,000,000 blanks before 12: lines shown after %lld ms\n",
                Milliseconds(Clock::now() - ValidStart));
    {
        CloseEveryPaintedBox PaintedCloser;
        const Clock::time_point InvalidStart = PressOk(Window, QString(Million, '7') + "x", "18");
        std::printf("Ok with 1,000,001 invalid characters: error box painted after %lld ms\n",
                    Milliseconds(PaintedCloser.LastPainted - InvalidStart));
    }

    CloseEveryBox Closer;

    const QString Firsts[] = {"2147302777", "12x", ""};
    const long Before = ResidentKiB();
    const Clock::time_point SoakStart = Clock::now();
    for (int I = 0; I < 10'000; ++I) {
        WidgetOf(*Window.L1)->setText(Firsts[I % 3]);
        WidgetOf(*Window.L2)->setText(QString::number(I + 1));
        QTest::mouseClick(WidgetOf(*Window.Button1), Qt::LeftButton);
    }
    std::printf("10,000 Ok commands (valid, invalid, empty in turn): %lld ms, resident memory "
                "%ld KiB before, %ld KiB after\n",
                Milliseconds(Clock::now() - SoakStart), Before, ResidentKiB());
    return 0;
}
