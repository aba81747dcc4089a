#include "detail/application.h"

#include "backend.h"
#include "detail/accessibility.h"
#include "detail/desktopicon.h"
#include "detail/displayopening.h"
#include "detail/exceptionbox.h"
#include "detail/form.h"
#include "detail/xpmpicture.h"

#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <functional>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <utility>

// The window is placed by the program itself (centred at first show), which only X11 lets a
// client do, so an X server is preferred wherever there is one, XWayland included, and Wayland
// is tried after it where there is a compositor too. Without DISPLAY the choice is left to Qt;
// QT_QPA_PLATFORM, when set, decides as always.
TApplication::TImpl::TQtArguments::TQtArguments(char* ProgramName)
    : Platforms(PlatformsToTry().toUtf8())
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

TApplication::TImpl::TImpl(char* ProgramName)
    : QtArguments(ProgramName), DisplayOpening(QtArguments.Values[0]),
      QtApplication(QtArguments.Count, QtArguments.Values.data())
{
    DisplayOpening.Opened();
    QGuiApplication::setDesktopFileName(QStringLiteral(NODNOK_APP_ID));
    InstallAccessibility();
}

TImplPtr<TApplication::TImpl> Backend::NewApplication(int& Argc, char** Argv)
{
    return NewImpl<TApplication::TImpl>(Argc > 0 ? Argv[0] : nullptr);
}

void DeleteImpl(TApplication::TImpl* Impl)
{
    delete Impl;
}

std::string Backend::ProgramFile()
{
    return QCoreApplication::applicationFilePath().toStdString();
}

// The program's main icon is the picture that the program holds as this Qt resource; a program
// without it leaves its windows the icon the desktop gives windows without one.
void TApplication::Initialize()
{
    const QPixmap Picture = XpmPicture(QStringLiteral(":/nodnok/mainicon.xpm"));
    FImpl->MainIcon = InDesktopSizes(Picture, 256);
    FImpl->FrameIcon = InDesktopSizes(Picture, 64);
}

namespace {

// Calls a function once the window's first drawing has been handled, or once the window is gone
// undrawn.
class TAfterFirstDrawing : public QObject
{
public:
    TAfterFirstDrawing(QWindow& Window, std::function<void()> Then)
        : QObject(&Window), FThen(std::move(Then))
    {
        Window.installEventFilter(this);
    }

    ~TAfterFirstDrawing() override { QTimer::singleShot(0, qApp, FThen); }

    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::Expose && static_cast<QWindow*>(Watched)->isExposed())
            deleteLater();
        return false;
    }

private:
    std::function<void()> FThen;
};

} // namespace

void UseMainIcon()
{
    if (Application && QApplication::windowIcon().isNull())
        QApplication::setWindowIcon(Application->Impl().MainIcon);
}

void UseMainIconOnceDrawn(QWindow& Window)
{
    if (!Application || !QApplication::windowIcon().isNull())
        return;
    QApplication::setWindowIcon(Application->Impl().FrameIcon);
    new TAfterFirstDrawing(Window, [] {
        if (Application)
            QApplication::setWindowIcon(Application->Impl().MainIcon);
#if defined(__GLIBC__)
        // The icon's data for the window system, 360 kB made and freed last, would stay in the
        // heap (about 80 kB resident) for as long as the program runs.
        malloc_trim(0);
#endif
    });
}

int Backend::Run(TApplication::TImpl& /*Program*/, TForm& MainForm)
{
    MainForm.Impl().Window.show();
    return QApplication::exec();
}

// While the box is open no other window takes input; afterwards the window that was
// active is active again, with the focus where it was. The box belongs to the application,
// not to a form; on X11 and Wayland the application's box is transient for the window that
// was active, so that it stays above that window and is never minimised or hidden alone.
void Backend::ShowErrorBox(TForm* MainForm, const std::string& Caption, const std::string& Text)
{
    UseMainIcon(); // also when no form was shown before
    const QPointer<QWidget> ActiveWindow = QApplication::activeWindow();
    const QPointer<QWidget> Focus = QApplication::focusWidget();
    TExceptionBox Box(Caption, Text);
    QWidget* MainWindow = MainForm ? &MainForm->Impl().Window : nullptr;
    Box.SetTransientFor(ActiveWindow ? ActiveWindow.data() : MainWindow);
    Box.exec();
    if (ActiveWindow)
        ActiveWindow->activateWindow();
    if (Focus)
        Focus->setFocus(Qt::ActiveWindowFocusReason);
}
