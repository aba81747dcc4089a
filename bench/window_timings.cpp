// Times the window as a user meets it with huge input: Ok on a field holding a million
// characters (a valid number behind a million blanks, and an invalid text up to the moment
// its error box is on screen), and the resident memory over 10,000 Ok commands.
// Run offscreen: QT_QPA_PLATFORM=offscreen window_timings

#include "windowfixture.h"

#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;

long long Milliseconds(Clock::duration Span)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Span).count();
}

// Fills the fields, then clicks Ok and repaints; returns the moment of the click.
Clock::time_point PressOk(TForm1& Window, const QString& Text1, const QString& Text2)
{
    Window.L1->setText(Text1);
    Window.L2->setText(Text2);
    const Clock::time_point Start = Clock::now();
    QTest::mouseClick(Window.Button1, Qt::LeftButton);
    Window.repaint();
    return Start;
}

} // namespace

int main(int argc, char* argv[])
{
    TApplication Program(argc, argv);
    Application->Initialize();
    TForm1 Window;
    Window.show();
    CloseEveryBox Closer;
    const qsizetype Million = 1'000'000;

    const Clock::time_point ValidStart = PressOk(Window, QString(Million, ' ') + "12", "18");
    std::printf("Ok with 1,000,000 blanks before 12: lines shown after %lld ms\n",
                Milliseconds(Clock::now() - ValidStart));
    const Clock::time_point InvalidStart = PressOk(Window, QString(Million, '7') + "x", "18");
    std::printf("Ok with 1,000,001 invalid characters: error box shown after %lld ms\n",
                Milliseconds(Closer.LastShown - InvalidStart));

    const QString Firsts[] = {"2147302777", "12x", ""};
    const long Before = ResidentKiB();
    const Clock::time_point SoakStart = Clock::now();
    for (int I = 0; I < 10'000; ++I) {
        Window.L1->setText(Firsts[I % 3]);
        Window.L2->setText(QString::number(I + 1));
        QTest::mouseClick(Window.Button1, Qt::LeftButton);
    }
    std::printf("10,000 Ok commands (valid, invalid, empty in turn): %lld ms, resident memory "
                "%ld KiB before, %ld KiB after\n",
                Milliseconds(Clock::now() - SoakStart), Before, ResidentKiB());
    return 0;
}
