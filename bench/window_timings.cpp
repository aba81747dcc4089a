// Times the window as a user meets it with huge input: Ok on a field holding a million
// characters (a valid number behind a million blanks, and an invalid text up to the moment
// its error box is on screen), and the resident memory over 10,000 Ok commands.
// Run offscreen: QT_QPA_PLATFORM=offscreen window_timings

#include "application.h"
#include "unit1.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QTest>

#include <cstdio>

namespace {

long ResidentKiB()
{
    QFile Status("/proc/self/status");
    if (!Status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& Line : Status.readAll().split('\n')) {
        if (Line.startsWith("VmRSS:"))
            return Line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// Closes each error box once it is shown and records how long after Start that was.
class BoxCloser : public QObject
{
public:
    explicit BoxCloser(const QElapsedTimer& Start) : FStart(Start)
    {
        qApp->installEventFilter(this);
    }
    qint64 LastShownMs = -1;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::Show && qobject_cast<QMessageBox*>(Watched)) {
            LastShownMs = FStart.elapsed();
            QMetaObject::invokeMethod(static_cast<QWidget*>(Watched), &QWidget::close,
                                      Qt::QueuedConnection);
        }
        return false;
    }

private:
    const QElapsedTimer& FStart;
};

qint64 TimeOk(TForm1& Window, const QString& Text1, const QString& Text2, QElapsedTimer& Clock)
{
    Window.L1->setText(Text1);
    Window.L2->setText(Text2);
    Clock.start();
    QTest::mouseClick(Window.Button1, Qt::LeftButton);
    Window.repaint();
    return Clock.elapsed();
}

} // namespace

int main(int argc, char* argv[])
{
    TApplication Program(argc, argv);
    Application->Initialize();
    TForm1 Window;
    Window.show();
    QElapsedTimer Clock;
    BoxCloser Closer(Clock);
    const qsizetype Million = 1'000'000;

    const qint64 ValidMs = TimeOk(Window, QString(Million, ' ') + "12", "18", Clock);
    std::printf("Ok with 1,000,000 blanks before 12: lines shown after %lld ms\n", ValidMs);
    TimeOk(Window, QString(Million, '7') + "x", "18", Clock);
    std::printf("Ok with 1,000,001 invalid characters: error box shown after %lld ms\n",
                Closer.LastShownMs);

    const QString Firsts[] = {"2147302777", "12x", ""};
    const long Before = ResidentKiB();
    Clock.start();
    for (int I = 0; I < 10'000; ++I) {
        Window.L1->setText(Firsts[I % 3]);
        Window.L2->setText(QString::number(I + 1));
        QTest::mouseClick(Window.Button1, Qt::LeftButton);
    }
    std::printf("10,000 Ok commands (valid, invalid, empty in turn): %lld ms, resident memory "
                "%ld KiB before, %ld KiB after\n",
                Clock.elapsed(), Before, ResidentKiB());
    return 0;
}
