#include "meldung.h"

#ifdef TG_MIT_DBUS
#include <QDBusConnection>
#include <QDBusMessage>
#include <QFileInfo>
#include <QStringList>
#include <QVariantMap>
#endif

void desktopMeldung(const QString& text) {
#ifdef TG_MIT_DBUS
    // Only a bus that is there: without an address the bus library would start a bus daemon of
    // its own for the X display, one that no notification server listens on.
    const QString laufzeit = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") &&
        (laufzeit.isEmpty() || !QFileInfo::exists(laufzeit + "/bus"))) {
        return;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return;
    }
    QDBusMessage m = QDBusMessage::createMethodCall("org.freedesktop.Notifications",
                                                    "/org/freedesktop/Notifications",
                                                    "org.freedesktop.Notifications", "Notify");
    const QVariantMap hinweise{{"desktop-entry", QStringLiteral(TG_APP_ID)},
                               {"category", QStringLiteral("device")}};
    m << QStringLiteral("Telefongebühren") << 0u << QStringLiteral("telefongebuehren") << text
      << QString() << QStringList() << hinweise << -1;
    // Sent without waiting for the answer; an error reply (no server) is dropped by the bus.
    m.setAutoStartService(true);
    bus.send(m);
#else
    (void)text;
#endif
}
