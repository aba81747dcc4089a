// The reference that bench/startup.sh and bench/press-to-result.sh measure the program against:
// the least a Qt Widgets program that draws text does, one Cyrillic label and one button in a
// window of the program's client size, with Qt's default font and style. A click on the button,
// or Enter on it, sets the label's text: the least a program that shows a result does.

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
    Label.setGeometry(8, 104, 185, 20);
    QPushButton Button(QStringLiteral("Ok"), &Window);
    Button.setGeometry(200, 64, 75, 25);
    // Outside a dialog a push button takes Enter only when it is an auto-default one.
    Button.setAutoDefault(true);
    int Presses = 0;
    QObject::connect(&Button, &QPushButton::clicked,
                     [&] { Label.setText(QStringLiteral("NOD=%1").arg(++Presses)); });
    Window.show();
    return QApplication::exec();
}
