// Renders the main window at its design size after a typical Ok, to the PNG file named on the
// command line: the screenshot shown in the README.

#include "application.h"
#include "unit1.h"

#include <QTest>

#include <cstdio>

int main(int argc, char* argv[])
{
    TApplication Program(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    Application->Initialize();
    TForm1 Window;
    Window.show();
    QTest::keyClicks(Window.L1, "12");
    QTest::keyClicks(Window.L2, "18");
    Window.RG->SetItemIndex(3);
    QTest::mouseClick(Window.Button1, Qt::LeftButton);
    return Window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
