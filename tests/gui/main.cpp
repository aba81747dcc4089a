// Runs the window tests under the program's own application object.

#include "application.h"
#include "errorbox_test.h"
#include "keyboard_test.h"
#include "layout_test.h"

#include <QTest>

int main(int argc, char* argv[])
{
    TApplication Program(argc, argv);
    Application->Initialize();
    // qExec returns the number of failures. The sum is reduced to 0 or 1, because Unix keeps only
    // eight bits of an exit code and 256 failures would look like success.
    int Failures = 0;
    LayoutTest Layout;
    Failures += QTest::qExec(&Layout, argc, argv);
    KeyboardTest Keyboard;
    Failures += QTest::qExec(&Keyboard, argc, argv);
    ErrorBoxTest ErrorBox;
    Failures += QTest::qExec(&ErrorBox, argc, argv);
    return Failures == 0 ? 0 : 1;
}
