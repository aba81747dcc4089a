// The reference that bench/startup.sh measures the program against: the least a Qt Widgets
// program that draws text does, one Cyrillic label and one button in a window of the program's
// client size, with Qt's default font and style.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

int main(int Argc, char** Argv)
{
    QApplication Application(Argc, Argv);
    QWidget Window;
    Window.setWindowTitle(QStringLiteral("label"));
    Window.setFixedSize(406, 239);
    QLabel Label(QStringLiteral("Результат:"), &Window);
    Label.move(8, 104);
    QPushButton Button(QStringLiteral("Ok"), &Window);
    Button.setGeometry(200, 64, 75, 25);
    Window.show();
    return QApplication::exec();
}
