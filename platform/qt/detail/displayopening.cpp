/*
 * Chooses the platforms Qt should try and controls what reaches stderr while the display opens.
 * PlatformsToTry is asked first, for Qt's arguments; a TDisplayOpening must then exist before the
 * QApplication, so that its handler catches the messages of the platform's start. If the start
 * fails, the process ends there with the reason from WhyNoDisplay; if it succeeds, Opened puts the
 * earlier handler back and replays what was held.
 */
#include "displayopening.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace {

std::string Environment(const char* Name)
{
    // Unset and empty variables count as the same from here on.
    const char* Value = std::getenv(Name);
    return Value ? Value : "";
}

// A message as Qt gave it, kept until it can be passed on.
struct THeldMessage
{
    // Strings rather than pointers, because the context Qt passes need not outlive the handler's
    // call.
    QtMsgType Type;
    std::string File;
    int Line;
    std::string Function;
    std::string Category;
    QString Text;
};

// Shared by handler and TDisplayOpening: Qt takes a plain function as message handler, which can
// carry no object.
struct THolding
{
    std::mutex Lock;
    QtMessageHandler Previous = nullptr;
    std::string ProgramName;
    // Qt makes a held warning fatal by itself where it is asked to: then nothing is held.
    bool Holds = true;
    std::vector<THeldMessage> Messages;
};

THolding& Holding()
{
    static THolding Instance;
    return Instance;
}

// While the display opens: Qt's end for want of a platform becomes one line and status 1; the
// messages that precede it (the platform plugins' own) are held back.
void HoldOrEnd(QtMsgType Type, const QMessageLogContext& Context, const QString& Text)
{
    THolding& State = Holding();
    if (Type == QtFatalMsg) {
        const std::string Line =
            State.ProgramName + ": cannot open a display: " + WhyNoDisplay() + "\n";
        std::fputs(Line.c_str(), stderr);
        std::fflush(stderr);
        // Ends without running destructors or exit handlers, with the application only half built;
        // _Exit need not flush streams, hence the fflush before it.
        std::_Exit(1);
    }
    const std::lock_guard Guard(State.Lock);
    if (!State.Holds) {
        State.Previous(Type, Context, Text);
        return;
    }
    State.Messages.push_back({Type, Context.file ? Context.file : "", Context.line,
                              Context.function ? Context.function : "",
                              Context.category ? Context.category : "", Text});
}

std::string BaseName(const char* Path)
{
    const std::string Name = Path && *Path ? Path : "nodnok";
    // "/opt/bin/demo" gives "demo"; without a slash, npos + 1 wraps to 0 and the whole name is
    // kept.
    return Name.substr(Name.find_last_of('/') + 1);
}

} // namespace

QString PlatformsToTry()
{
    // An empty result makes the caller leave out the -platform option.
    if (!Environment("QT_QPA_PLATFORM").empty() || Environment("DISPLAY").empty())
        return {};
    return Environment("WAYLAND_DISPLAY").empty() ? QStringLiteral("xcb")
                                                  : QStringLiteral("xcb;wayland");
}

std::string WhyNoDisplay()
{
    const std::string Platform = Environment("QT_QPA_PLATFORM");
    if (!Platform.empty())
        return "Qt's platform QT_QPA_PLATFORM=" + Platform + " did not start";
    const std::string X11 = Environment("DISPLAY");
    const std::string Wayland = Environment("WAYLAND_DISPLAY");
    if (X11.empty() && Wayland.empty())
        return "neither DISPLAY nor WAYLAND_DISPLAY is set";
    return (X11.empty() ? "DISPLAY is not set" : "no X server at DISPLAY=" + X11) + " and " +
           (Wayland.empty() ? "WAYLAND_DISPLAY is not set"
                            : "no Wayland compositor at WAYLAND_DISPLAY=" + Wayland);
}

TDisplayOpening::TDisplayOpening(const char* ProgramName)
{
    THolding& State = Holding();
    const std::lock_guard Guard(State.Lock);
    State.ProgramName = BaseName(ProgramName);
    State.Holds =
        Environment("QT_FATAL_WARNINGS").empty() && Environment("QT_FATAL_CRITICALS").empty();
    State.Messages.clear();
    State.Previous = qInstallMessageHandler(HoldOrEnd);
}

TDisplayOpening::~TDisplayOpening()
{
    // Does nothing after an earlier Opened(); otherwise, as when construction fails with an
    // exception, it restores the handler.
    Opened();
}

void TDisplayOpening::Opened()
{
    THolding& State = Holding();
    std::vector<THeldMessage> Messages;
    {
        const std::lock_guard Guard(State.Lock);
        // A null Previous marks the opening as over, so a second call returns here.
        if (!State.Previous)
            return;
        qInstallMessageHandler(State.Previous);
        // Taken out under the lock but replayed after its release, so the earlier handler never
        // runs with the lock held by this loop.
        Messages.swap(State.Messages);
    }
    for (const THeldMessage& Message : Messages) {
        const QMessageLogContext Context(Message.File.c_str(), Message.Line,
                                         Message.Function.c_str(), Message.Category.c_str());
        State.Previous(Message.Type, Context, Message.Text);
    }
    State.Previous = nullptr;
}
