// The reference that bench/press.sh measures the program's Ok against: the least a Qt Widgets
// program does to show a result, a button that sets one label's text when it is clicked, or on
// Enter while it has the focus. The window has the program's client size, the button and the
// label stand where the program's Ok and result list do. The text alternates between two of the
// same lines, so that each press changes it.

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
    QLabel Caption(QStringLiteral("Результат:"), &Window);
    Caption.move(8, 104);
    QLabel Result(&Window);
    Result.setGeometry(8, 120, 185, 105);
    Result.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Result.setWordWrap(true); // long lines wrap as in the program's list
    QPushButton Button(QStringLiteral("Ok"), &Window);
    Button.setGeometry(200, 64, 75, 25);
    Button.setAutoDefault(true); // Enter clicks it while it has the focus
    const QString Lines = QStringLiteral("1234567890 = 2^1 3^2 5^1 3607^1 3803^1 \n"
                                         "987654321 = 3^2 17^2 379721^1 \nNOD=9\nNOK=");
    bool Odd = false;
    QObject::connect(&Button, &QPushButton::clicked, [&] {
        Odd = !Odd;
        Result.setText(Lines + (Odd ? QStringLiteral("135480701236261410")
                                    : QStringLiteral("135480701236261410 ")));
    });
    Window.show();
    return QApplication::exec();
}
