#include "detail/application.h"

#include "accessibility.h"
#include "detail/exceptionbox.h"
#include "detail/form.h"
#include "windowrules.h"

#include <QIcon>
#include <QPixmap>
#include <QPointer>

// The program's main icon, XPM lines that every program linking the window layer provides
// (app/mainicon.cpp).
extern const char* const MAINICON[];

// The window is placed by the program itself (centred at first show), which only X11 lets a
// client do, so an X server is preferred wherever there is one, XWayland included. Native
// Wayland is left to Qt's own choice where there is no X server; QT_QPA_PLATFORM, when set,
// decides as always.
TApplication::TImpl::TQtArguments::TQtArguments(char* ProgramName)
{
    static char NoName[] = "";
    static char PlatformOption[] = "-platform";
    static char X11Platform[] = "xcb";
    Values.push_back(ProgramName ? ProgramName : NoName);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY")) {
        Values.push_back(PlatformOption);
        Values.push_back(X11Platform);
    }
    Count = static_cast<int>(Values.size());
    Values.push_back(nullptr);
}

TApplication::TImpl::TImpl(char* ProgramName)
    : QtArguments(ProgramName), QtApplication(QtArguments.Count, QtArguments.Values.data()),
      Title(
          WindowRules::TitleFromProgramFile(QCoreApplication::applicationFilePath().toStdString()))
{
}

TApplication::TApplication(int& Argc, char** Argv)
    : FImpl(std::make_unique<TImpl>(Argc > 0 ? Argv[0] : nullptr))
{
    Application = this;
    QGuiApplication::setDesktopFileName(QStringLiteral(NODNOK_APP_ID));
    InstallAccessibility();
}

TApplication::~TApplication()
{
    FForms.clear();
    Application = nullptr;
}

void TApplication::Initialize()
{
    QApplication::setWindowIcon(QIcon(QPixmap(MAINICON)));
}

int TApplication::Run()
{
    if (FForms.empty())
        return 0;
    FForms.front()->Impl().Window.show();
    return QApplication::exec();
}

const std::string& TApplication::Title() const
{
    return FImpl->Title;
}

// While the box is open no other window takes input; afterwards the window that was
// active is active again, with the focus where it was. The box belongs to the application,
// not to a form; on X11 and Wayland the application's box is transient for the window that
// was active, so that it stays above that window and is never minimised or hidden alone.
void TApplication::ShowException(const std::exception& E)
{
    const QPointer<QWidget> ActiveWindow = QApplication::activeWindow();
    const QPointer<QWidget> Focus = QApplication::focusWidget();
    TExceptionBox Box(FImpl->Title, WindowRules::MessageOf(E));
    QWidget* MainWindow = FForms.empty() ? nullptr : &FForms.front()->Impl().Window;
    Box.SetTransientFor(ActiveWindow ? ActiveWindow.data() : MainWindow);
    Box.exec();
    if (ActiveWindow)
        ActiveWindow->activateWindow();
    if (Focus)
        Focus->setFocus(Qt::ActiveWindowFocusReason);
}
