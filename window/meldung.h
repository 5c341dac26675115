#pragma once

#include <QString>

// Posts `text` as a desktop notification (freedesktop Notifications on the session bus), which
// a user in another program sees and screen readers speak. Returns at once; without a session
// bus or a notification server nothing happens, and a build without D-Bus posts nothing.
void desktopMeldung(const QString& text);
