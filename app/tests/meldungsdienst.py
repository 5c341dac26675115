"""A desktop notification server of the tests' own on the session bus: each notification it
receives is a line "application|summary|body|desktop-entry" in the file given as argument; the
file NAME.bereit appears once it owns its bus name."""

import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

SCHNITTSTELLE = "org.freedesktop.Notifications"


class Meldungsdienst(dbus.service.Object):
    def __init__(self, bus, datei):
        super().__init__(bus, "/org/freedesktop/Notifications")
        self.datei = datei
        self.nummer = 0

    @dbus.service.method(SCHNITTSTELLE, in_signature="susssasa{sv}i", out_signature="u")
    def Notify(self, anwendung, ersetzt, symbol, titel, text, aktionen, hinweise, dauer):
        self.nummer += 1
        with open(self.datei, "a", encoding="utf-8") as f:
            f.write(f"{anwendung}|{titel}|{text}|{hinweise.get('desktop-entry', '')}\n")
        return self.nummer

    @dbus.service.method(SCHNITTSTELLE, in_signature="", out_signature="as")
    def GetCapabilities(self):
        return ["body"]

    @dbus.service.method(SCHNITTSTELLE, in_signature="", out_signature="ssss")
    def GetServerInformation(self):
        return ("meldungsdienst", "telefongebuehren-tests", "1", "1.2")

    @dbus.service.method(SCHNITTSTELLE, in_signature="u", out_signature="")
    def CloseNotification(self, nummer):
        pass


def main():
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    name = dbus.service.BusName(SCHNITTSTELLE, bus, do_not_queue=True)
    dienst = Meldungsdienst(bus, sys.argv[1])
    open(sys.argv[1] + ".bereit", "w", encoding="utf-8").close()
    GLib.MainLoop().run()
    del dienst, name


if __name__ == "__main__":
    main()
