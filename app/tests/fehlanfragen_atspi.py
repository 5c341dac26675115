"""Requests no screen reader should send, and text no reader can see: table requests for cells
outside the list "Uhrzeit", every request that takes arguments sent without them and with
arguments of the wrong type, and text with invisible characters set, inserted and pasted by
AT-SPI, typed, pasted with Ctrl+V and with the middle mouse button into the duration field. Each request is answered (by a reply or an error) in under 0.2 s, the program
stays running, and the field shows and prices the number a reader sees. Run by zugang_xvfb.sh
on a private accessibility bus; argument: the program's process id."""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import Gio, GLib

from zugang_atspi import (aktion, beschrieben, bis_zum_hauptfenster, fehler, finden, kinder,
                          pruefen, warte, werktags_region_200)

HOECHSTENS = 0.2
INT_MIN, INT_MAX = -2**31, 2**31 - 1
ZEILEN = 6  # the time windows of Werktage
TAFEL = "org.a11y.atspi.Table"

# Table requests by what they name, and the values outside the list's one column of six rows.
ZELLEN = [(0, 1), (0, -3), (-1, 0), (ZEILEN, 0), (ZEILEN + 1, 0), (INT_MIN, 0), (INT_MAX, 0),
          (0, INT_MIN), (0, INT_MAX), (INT_MIN, INT_MIN)]
NACH_ZELLE = ["GetRowExtentAt", "GetColumnExtentAt", "IsSelected", "GetAccessibleAt",
              "GetIndexAt"]
INDIZES = [-1, ZEILEN, ZEILEN + 1, INT_MIN, INT_MAX]
NACH_INDEX = ["GetRowColumnExtentsAtIndex", "GetRowAtIndex", "GetColumnAtIndex"]
ZEILENNUMMERN = [-1, ZEILEN, INT_MIN, INT_MAX]
NACH_ZEILE = ["GetRowDescription", "GetRowHeader", "IsRowSelected", "AddRowSelection",
              "RemoveRowSelection"]
SPALTEN = [-1, 1, INT_MIN, INT_MAX]
NACH_SPALTE = ["GetColumnDescription", "GetColumnHeader", "IsColumnSelected",
               "AddColumnSelection", "RemoveColumnSelection"]

# Within the table: the request, its arguments and the answer AT-SPI gives for the list with its
# first row chosen.
IM_BEREICH = [
    ("GetRowExtentAt", (0, 0), 1),
    ("GetColumnExtentAt", (5, 0), 1),
    ("IsSelected", (0, 0), True),
    ("IsSelected", (1, 0), False),
    ("IsRowSelected", (0,), True),
    ("GetRowAtIndex", (3,), 3),
    ("GetColumnAtIndex", (3,), 0),
    ("GetRowColumnExtentsAtIndex", (2,), (True, 2, 0, 1, 1, False)),
]

# The requests of AT-SPI's protocol that take arguments, by the object that offers them, with
# their arguments' types.
MIT_ARGUMENTEN = {
    "fenster": [
        ("org.a11y.atspi.Accessible", "GetChildAtIndex", "i"),
        ("org.a11y.atspi.Component", "Contains", "iiu"),
        ("org.a11y.atspi.Component", "GetAccessibleAtPoint", "iiu"),
        ("org.a11y.atspi.Component", "GetExtents", "u"),
        ("org.a11y.atspi.Component", "GetPosition", "u"),
        ("org.a11y.atspi.Component", "SetExtents", "iiiiu"),
        ("org.a11y.atspi.Component", "SetPosition", "iiu"),
        ("org.a11y.atspi.Component", "SetSize", "ii"),
        ("org.freedesktop.DBus.Properties", "Get", "ss"),
        ("org.freedesktop.DBus.Properties", "Set", "ssv"),
        ("org.freedesktop.DBus.Properties", "GetAll", "s"),
    ],
    "knopf": [
        ("org.a11y.atspi.Action", "GetName", "i"),
        ("org.a11y.atspi.Action", "GetDescription", "i"),
        ("org.a11y.atspi.Action", "GetKeyBinding", "i"),
        ("org.a11y.atspi.Action", "DoAction", "i"),
    ],
    "feld": [
        ("org.a11y.atspi.Text", "GetText", "ii"),
        ("org.a11y.atspi.Text", "GetTextAtOffset", "iu"),
        ("org.a11y.atspi.Text", "GetTextBeforeOffset", "iu"),
        ("org.a11y.atspi.Text", "GetTextAfterOffset", "iu"),
        ("org.a11y.atspi.Text", "GetCharacterAtOffset", "i"),
        ("org.a11y.atspi.Text", "GetCharacterExtents", "iu"),
        ("org.a11y.atspi.Text", "GetOffsetAtPoint", "iiu"),
        ("org.a11y.atspi.Text", "GetRangeExtents", "iiu"),
        ("org.a11y.atspi.Text", "GetBoundedRanges", "iiiiuuu"),
        ("org.a11y.atspi.Text", "GetAttributes", "i"),
        ("org.a11y.atspi.Text", "GetAttributeValue", "is"),
        ("org.a11y.atspi.Text", "GetAttributeRun", "ib"),
        ("org.a11y.atspi.Text", "GetSelection", "i"),
        ("org.a11y.atspi.Text", "AddSelection", "ii"),
        ("org.a11y.atspi.Text", "SetSelection", "iii"),
        ("org.a11y.atspi.Text", "RemoveSelection", "i"),
        ("org.a11y.atspi.Text", "SetCaretOffset", "i"),
        ("org.a11y.atspi.EditableText", "SetTextContents", "s"),
        ("org.a11y.atspi.EditableText", "InsertText", "isi"),
        ("org.a11y.atspi.EditableText", "DeleteText", "ii"),
        ("org.a11y.atspi.EditableText", "CopyText", "ii"),
        ("org.a11y.atspi.EditableText", "CutText", "ii"),
        ("org.a11y.atspi.EditableText", "PasteText", "i"),
    ],
    "liste": [(TAFEL, m, "ii") for m in NACH_ZELLE] +
             [(TAFEL, m, "i") for m in NACH_INDEX + NACH_ZEILE + NACH_SPALTE],
    "anwendung": [
        ("org.a11y.atspi.Application", "GetLocale", "u"),
    ],
}

# Text with invisible characters and blanks of other widths, as it goes in, as the field holds
# it, and its cost for Werktage, "1) 9-12 Uhr", Region 200 (13 s a unit).
TEXTE = [
    ("1\u200b2", "12", "6,72 DM"),
    ("\u202e03", "03", "1,68 DM"),
    ("\ufeff30", "30", "16,68 DM"),
    ("\u00a030", " 30", "16,68 DM"),
]


def falsch(signatur):
    """Arguments of other types than `signatur` names, as many: a string for each number, a
    number for each string."""
    return "".join("i" if t == "s" else "s" for t in signatur)


def werte(signatur):
    return tuple({"i": 0, "u": 0, "b": False, "s": "x", "v": GLib.Variant("i", 0)}[t]
                 for t in signatur)


class Bus:
    """The program's objects on the accessibility bus, asked directly."""

    def __init__(self, pid):
        sitzung = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        adresse = sitzung.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                    None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 2000,
                                    None).unpack()[0]
        self.bus = Gio.DBusConnection.new_for_address_sync(
            adresse, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
            Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        namen = self.rufen_an("org.freedesktop.DBus", "/org/freedesktop/DBus",
                              "org.freedesktop.DBus", "ListNames", None)[0]
        self.name = None
        for n in namen:
            if not n.startswith(":"):
                continue
            try:
                p = self.rufen_an("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                  "org.freedesktop.DBus", "GetConnectionUnixProcessID",
                                  GLib.Variant("(s)", (n,)))[0]
            except GLib.Error:
                continue
            if p == pid:
                self.name = n

    def rufen_an(self, ziel, pfad, schnittstelle, methode, argumente):
        return self.bus.call_sync(ziel, pfad, schnittstelle, methode, argumente, None,
                                  Gio.DBusCallFlags.NONE, 2000, None).unpack()

    def rufen(self, pfad, schnittstelle, methode, signatur="", argumente=()):
        """The answer, or the error as a GLib.Error; fails when it takes 0.2 s or more."""
        beginn = time.monotonic()
        try:
            antwort = self.rufen_an(self.name, pfad, schnittstelle, methode,
                                    GLib.Variant(f"({signatur})", argumente) if signatur else None)
        except GLib.Error as e:
            antwort = e
        dauer = time.monotonic() - beginn
        was = f"{schnittstelle}.{methode}{argumente!r} ({signatur})"
        pruefen(dauer < HOECHSTENS and "NoReply" not in str(antwort) and
                "Timeout" not in str(antwort), f"{was}: {dauer:.3f} s, {antwort!r}")
        return antwort


def laeuft(pid):
    try:
        os.kill(pid, 0)
    except OSError:
        return False
    with open(f"/proc/{pid}/stat") as s:
        return s.read().split(") ")[-1][0] != "Z"


def main():
    pid = int(sys.argv[1])
    app, haupt = bis_zum_hauptfenster(pid)
    if not haupt:
        return 1
    feld = werktags_region_200(haupt)
    text = feld.queryText()
    kosten = beschrieben(haupt, "Kosten")
    liste = finden(haupt, pyatspi.ROLE_LIST, "Uhrzeit")
    bus = Bus(pid)
    if not pruefen(bus.name, "the program has no name on the accessibility bus"):
        return 1
    qt = bus.rufen("/org/a11y/atspi/accessible/root", "org.freedesktop.DBus.Properties", "Get",
                   "ss", ("org.a11y.atspi.Application", "Version"))
    print("Qt", qt[0] if isinstance(qt, tuple) else qt)

    # Table requests within the list and at its edges: the program answers and stays.
    for methode, argumente, erwartet in IM_BEREICH:
        antwort = bus.rufen(liste.path, TAFEL, methode, "i" * len(argumente), argumente)
        antwort = antwort[0] if isinstance(antwort, tuple) and len(antwort) == 1 else antwort
        pruefen(antwort == erwartet, f"{methode}{argumente}: {antwort!r}, not {erwartet!r}")
    proben = [(m, "ii", z) for m in NACH_ZELLE for z in ZELLEN] + \
             [(m, "i", (i,)) for m in NACH_INDEX for i in INDIZES] + \
             [(m, "i", (i,)) for m in NACH_ZEILE for i in ZEILENNUMMERN] + \
             [(m, "i", (i,)) for m in NACH_SPALTE for i in SPALTEN]
    for methode, signatur, argumente in proben:
        bus.rufen(liste.path, TAFEL, methode, signatur, argumente)
        if not pruefen(laeuft(pid), f"the program ended at {methode}{argumente}"):
            return 1
    # Table requests on an item of the list, which is no table.
    zelle = liste.getChildAtIndex(0)
    for methode in ("GetRowExtentAt", "IsSelected"):
        bus.rufen(zelle.path, TAFEL, methode, "ii", (0, 0))
    bus.rufen(zelle.path, TAFEL, "GetNRows")
    pruefen(laeuft(pid), "the program ended at a table request on a list item")
    print(f"{len(proben) + len(IM_BEREICH) + 3} table requests answered")

    # Requests without their arguments and with arguments of the wrong type: an error, and
    # the program stays.
    editierbar = feld.queryEditableText()
    editierbar.setTextContents("123")
    pruefen(warte(lambda: text.getText(0, -1) == "123"), "the field does not hold 123")
    objekte = {"fenster": haupt.path, "knopf": finden(haupt, pyatspi.ROLE_PUSH_BUTTON, "+").path,
               "feld": feld.path, "liste": liste.path,
               "anwendung": "/org/a11y/atspi/accessible/root"}
    anzahl = 0
    for wer, methoden in MIT_ARGUMENTEN.items():
        for schnittstelle, methode, signatur in methoden:
            for art, s in (("ohne Argumente", ""), ("falsche Typen", falsch(signatur))):
                antwort = bus.rufen(objekte[wer], schnittstelle, methode, s, werte(s))
                anzahl += 1
                if not pruefen(laeuft(pid), f"the program ended at {schnittstelle}.{methode} "
                               f"({art})"):
                    return 1
                pruefen(isinstance(antwort, GLib.Error) and "InvalidArgs" in str(antwort),
                        f"{schnittstelle}.{methode} ({art}) answered {antwort!r}, not an error")
    pruefen(text.getText(0, -1) == "123", f"the field holds {text.getText(0, -1)!r}")
    print(f"{anzahl} requests with missing or wrong arguments refused")

    # Invisible characters set, pasted and typed: the field shows and prices what a reader sees.
    fensternummer = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid),
                                    "--name", "Alle Angaben"], capture_output=True, text=True,
                                   check=True).stdout.split()[0]
    for eingabe, gehalten, betrag in TEXTE:
        for weg in ("SetTextContents", "PasteText", "InsertText", "getippt", "Strg+V",
                    "mittlere Taste"):
            editierbar.setTextContents("")
            warte(lambda: text.getText(0, -1) == "")
            if weg in ("getippt", "Strg+V", "mittlere Taste"):
                subprocess.run(["xdotool", "windowfocus", "--sync", fensternummer], check=True)
                feld.queryComponent().grabFocus()
                warte(lambda: feld.getState().contains(pyatspi.STATE_FOCUSED))
            if weg == "SetTextContents":
                editierbar.setTextContents(eingabe)
            elif weg == "getippt":
                subprocess.run(["xdotool", "type", "--delay", "20", eingabe], check=True)
            elif weg == "mittlere Taste":
                subprocess.run(["xclip", "-selection", "primary", "-i"], input=eingabe.encode(),
                               check=True)
                time.sleep(0.3)
                x, y, b, h = feld.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                # Without --sync, which waits for a move that does not come when the pointer
                # stands there already.
                subprocess.run(["xdotool", "mousemove", str(x + b // 2), str(y + h // 2),
                                "click", "2"], check=True)
            else:
                subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=eingabe.encode(),
                               check=True)
                time.sleep(0.3)
                if weg == "PasteText":
                    editierbar.pasteText(0)
                elif weg == "Strg+V":
                    subprocess.run(["xdotool", "key", "ctrl+v"], check=True)
                else:
                    editierbar.insertText(0, eingabe, len(eingabe))
            name = f"{eingabe.encode('unicode_escape').decode()} ({weg})"
            pruefen(warte(lambda: text.getText(0, -1) == gehalten, 5),
                    f"{name}: the field holds {text.getText(0, -1)!r}, not {gehalten!r}")
            pruefen(warte(lambda: kosten.name == betrag, 5),
                    f"{name}: the cost reads {kosten.name!r}, not {betrag!r}")

    # Behind Info, the field takes no text.
    editierbar.setTextContents("45")
    pruefen(warte(lambda: kosten.name == "24,96 DM"), f"45 minutes cost {kosten.name!r}")
    aktion(finden(haupt, pyatspi.ROLE_PUSH_BUTTON, "Info"), "press")
    info = warte(lambda: [f for f in kinder(app) if f and f.name == "Information" and
                          f.getState().contains(pyatspi.STATE_SHOWING)])
    if pruefen(info, "Info opens nothing"):
        editierbar.setTextContents("24")
        editierbar.deleteText(0, 1)
        time.sleep(0.3)
        pruefen(text.getText(0, -1) == "45" and kosten.name == "24,96 DM",
                f"behind Info the field holds {text.getText(0, -1)!r}, cost {kosten.name!r}")
        aktion(finden(info[0], pyatspi.ROLE_PUSH_BUTTON), "press")
        pruefen(warte(lambda: not [f for f in kinder(app) if f and f.name == "Information" and
                                   f.getState().contains(pyatspi.STATE_SHOWING)]),
                "the Information dialog stays open")
        editierbar.setTextContents("24")
        pruefen(warte(lambda: text.getText(0, -1) == "24"), "after Info the field takes no text")
    pruefen(laeuft(pid), "the program ended")
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
