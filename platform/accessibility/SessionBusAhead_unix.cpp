#include "SessionBusAhead.h"

#include <QDBusConnection>
#include <QGuiApplication>
#include <QThread>

namespace {

// The platforms whose accessibility bridge speaks AT-SPI through the session bus.
bool bridgeAsksSessionBus()
{
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("xcb") && !platform.startsWith(QLatin1String("wayland")))
        return false;
    // Told the accessibility bus's address, the bridge goes there directly.
    return qEnvironmentVariableIsEmpty("AT_SPI_BUS_ADDRESS");
}

}  // namespace

SessionBusAhead::SessionBusAhead()
{
    if (!bridgeAsksSessionBus())
        return;
    // Qt keeps one session bus connection per process: the bridge's own
    // request finds this one, made or being made.
    helper_.reset(QThread::create([] { QDBusConnection::sessionBus(); }));
    helper_->setObjectName(QStringLiteral("session bus ahead"));
    helper_->start();
}

SessionBusAhead::~SessionBusAhead()
{
    if (helper_)
        helper_->wait();
}
