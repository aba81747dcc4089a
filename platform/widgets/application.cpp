#include "application.h"

#include "detail/accessibility.h"
#include "detail/displayopening.h"
#include "exceptionbox.h"
#include "sysutils.h"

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

// The window is placed by the program itself (centred at first show), which only X11 lets a
// client do, so an X server is preferred wherever there is one, XWayland included, and Wayland
// is tried after it where there is a compositor too. Without DISPLAY the choice is left to Qt;
// QT_QPA_PLATFORM, when set, decides as always.
TApplication::TQtArguments::TQtArguments(char* ProgramName) : Platforms(PlatformsToTry().toUtf8())
{
    static char NoName[] = "";
    static char PlatformOption[] = "-platform";
    Values.push_back(ProgramName ? ProgramName : NoName);
    if (!Platforms.isEmpty()) {
        Values.push_back(PlatformOption);
        Values.push_back(Platforms.data());
    }
    Count = static_cast<int>(Values.size());
    Values.push_back(nullptr);
}

TApplication::TApplication(int& Argc, char** Argv)
    : FQtArguments(Argc > 0 ? Argv[0] : nullptr), FDisplayOpening(FQtArguments.Values[0]),
      FQtApplication(FQtArguments.Count, FQtArguments.Values.data()),
      FTitle(TitleFromProgramFile(QCoreApplication::applicationFilePath()))
{
    FDisplayOpening.Opened();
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

namespace {

// The whole message, NUL characters included, where the exception carries it as a string.
QString MessageOf(const std::exception& E)
{
    if (const auto* WithMessage = dynamic_cast<const Exception*>(&E)) {
        const std::string& Message = WithMessage->Message();
        return QString::fromUtf8(Message.data(), static_cast<qsizetype>(Message.size()));
    }
    return QString::fromUtf8(E.what());
}

} // namespace

// While the box is open no other window takes input; afterwards the window that was
// active is active again, with the focus where it was. The box belongs to the application,
// not to a form; on X11 and Wayland the application's box is transient for the window that
// was active, so that it stays above that window and is never minimised or hidden alone.
void TApplication::ShowException(const std::exception& E)
{
    const QPointer<QWidget> ActiveWindow = QApplication::activeWindow();
    const QPointer<QWidget> Focus = QApplication::focusWidget();
    TExceptionBox Box(FTitle, MessageOf(E));
    Box.SetTransientFor(ActiveWindow ? ActiveWindow.data() : FMainForm);
    Box.exec();
    if (ActiveWindow)
        ActiveWindow->activateWindow();
    if (Focus)
        Focus->setFocus(Qt::ActiveWindowFocusReason);
}
