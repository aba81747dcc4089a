// Renders the main window at its design size after a typical Ok, to the PNG file named on the
// command line: the screenshot shown in the README (scripts/screenshot.sh).

#include "qtcontrols.h"
#include "unit1.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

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
    WindowOf(Window)->show();
    QTest::keyClicks(WidgetOf(*Window.L1), "12");
    QTest::keyClicks(WidgetOf(*Window.L2), "18");
    Window.RG->SetItemIndex(3);
    QTest::mouseClick(WidgetOf(*Window.Button1), Qt::LeftButton);
    return WindowOf(Window)->grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
