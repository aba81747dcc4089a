#include "application.h"

#include "exceptionbox.h"

#include <QFileInfo>
#include <QIcon>
#include <QPixmap>
#include <QPointer>

TApplication* Application = nullptr;

// The program's main icon resource, XPM lines that the program links in under this name; in a
// program that links none it is null.
extern const char* const MAINICON[] __attribute__((weak));

QString TApplication::TitleFromProgramFile(const QString& Path)
{
    const QString Name = QFileInfo(Path).fileName().section(QLatin1Char('.'), 0, 0);
    return Name.left(1) + Name.mid(1).toLower();
}

TApplication::TApplication(int& Argc, char** Argv)
    : FQtApplication(Argc, Argv),
      FTitle(TitleFromProgramFile(QCoreApplication::applicationFilePath()))
{
    Application = this;
}

TApplication::~TApplication()
{
    FForms.clear();
    Application = nullptr;
}

void TApplication::Initialize()
{
    if (MAINICON)
        QApplication::setWindowIcon(QIcon(QPixmap(MAINICON)));
}

void TApplication::Run()
{
    if (!FMainForm)
        return;
    FMainForm->show();
    QApplication::exec();
}

void TApplication::Dispatch(const std::function<void()>& Handler)
{
    try {
        Handler();
    } catch (const std::exception& E) {
        ShowException(E);
    }
}

// While the box is open no other window takes input; afterwards the window that was
// active is active again, with the focus where it was.
void TApplication::ShowException(const std::exception& E)
{
    const QPointer<QWidget> ActiveWindow = QApplication::activeWindow();
    const QPointer<QWidget> Focus = QApplication::focusWidget();
    TExceptionBox Box(FTitle, QString::fromUtf8(E.what()));
    Box.exec();
    if (ActiveWindow)
        ActiveWindow->activateWindow();
    if (Focus)
        Focus->setFocus(Qt::ActiveWindowFocusReason);
}
