// A bare Qt window with the program's client size and nothing in it: the baseline that
// bench/startup.sh measures the program against. The title is "bare" or the first argument.

#include <QApplication>
#include <QWidget>

int main(int Argc, char** Argv)
{
    QApplication Application(Argc, Argv);
    QWidget Window;
    Window.setWindowTitle(Argc > 1 ? QString::fromLocal8Bit(Argv[1]) : QStringLiteral("bare"));
    Window.setFixedSize(406, 239);
    Window.show();
    return QApplication::exec();
}
