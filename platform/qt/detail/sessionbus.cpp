#include "sessionbus.h"

#include <QDBusConnection>
#include <QGuiApplication>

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

TSessionBusConnection::TSessionBusConnection()
{
    if (BridgeAsksForTheBus())
        FConnecting = std::jthread([] { QDBusConnection::sessionBus(); });
}
