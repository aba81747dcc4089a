#include "sessionbus.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <QThreadPool>

#include <memory>

namespace {

// Whether Qt's accessibility bridge will ask for the session bus: on X11 and Wayland, unless
// an accessibility bus's address is given (the bridge then connects to that alone).
bool BridgeAsksForTheBus()
{
    const QString Platform = QGuiApplication::platformName();
    const bool Bridged =
        Platform == QLatin1String("xcb") || Platform.startsWith(QLatin1String("wayland"));
    return Bridged && qEnvironmentVariableIsEmpty("AT_SPI_BUS_ADDRESS");
}

} // namespace

// On Qt's global thread pool rather than a thread of its own: Qt 6.4's raster engine starts the
// pool's thread anyway to split the large fills of the first frame, and reuses this one.
TSessionBusConnection::TSessionBusConnection()
{
    if (!BridgeAsksForTheBus())
        return;
    const auto Connecting =
        std::make_shared<std::packaged_task<void()>>([] { QDBusConnection::sessionBus(); });
    FConnected = Connecting->get_future();
    QThreadPool::globalInstance()->start([Connecting] { (*Connecting)(); });
}

TSessionBusConnection::~TSessionBusConnection()
{
    if (FConnected.valid())
        FConnected.wait();
}
