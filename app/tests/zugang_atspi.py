"""The program as AT-SPI shows it to a screen reader: roles, names and groups, and actions that
do what a click does. Run by zugang_xvfb.sh on a private accessibility bus; arguments: the
program's process id and the build's `anordnung` tool, which tells where each control stands."""

import subprocess
import sys
import time

import pyatspi

ZEITFENSTER_WERKTAGE = ["1) 9-12 Uhr", "2) 12-18 Uhr", "3) 18-21 Uhr", "4) 21-2 Uhr",
                        "5) 2-5 Uhr", "6) 5-9 Uhr"]
ZEITFENSTER_WOCHENENDE = ["1) 5-21 Uhr", "2) 21-5 Uhr"]
TITEL = "Telefongebühren ab 1. Juli 1996 - Alle Angaben ohne Gewähr"
fehler = []


def pruefen(bedingung, was):
    if not bedingung:
        fehler.append(was)
        print("FAIL:", was)
    return bedingung


def warte(bedingung, sekunden=10):
    ende = time.monotonic() + sekunden
    while time.monotonic() < ende:
        try:
            wert = bedingung()
            if wert:
                return wert
        except Exception:
            pass
        time.sleep(0.05)
    return None


def kinder(o):
    return [o.getChildAtIndex(i) for i in range(o.childCount)]


def alle(o):
    for k in kinder(o):
        yield k
        yield from alle(k)


def finden(wurzel, rolle, name=None):
    for o in alle(wurzel):
        if o.getRole() == rolle and (name is None or o.name == name):
            return o
    return None


def anwendung(pid):
    d = pyatspi.Registry.getDesktop(0)
    for a in kinder(d):
        if a is not None and a.get_process_id() == pid:
            return a
    return None


def fenster(app, rolle, name):
    for f in kinder(app):
        if f.name == name and f.getRole() == rolle and \
                f.getState().contains(pyatspi.STATE_SHOWING):
            return f
    return None


def aktion(o, *namen):
    """Runs the first action of `o` called one of `namen`, as a screen reader's command does."""
    a = o.queryAction()
    vorhanden = [a.getName(i).lower() for i in range(a.nActions)]
    for i, n in enumerate(vorhanden):
        if n in namen:
            a.doAction(i)
            return True
    return pruefen(False, f"{o.name}: no action {namen} among {vorhanden}")


def ort(anordnung, name):
    """The top left of a control as the window's table has it."""
    ausgabe = subprocess.run([anordnung, name], capture_output=True, text=True, check=True)
    x, y, _, _ = (int(z) for z in ausgabe.stdout.split())
    return x, y


def gewaehlt(o):
    return o.getState().contains(pyatspi.STATE_CHECKED)


def listeneintraege(liste):
    return [k.name for k in kinder(liste)]


def beschrieben(wurzel, beschreibung):
    return next(o for o in alle(wurzel) if o.description == beschreibung)


def bis_zum_hauptfenster(pid):
    """The program of process `pid` on the bus, past its welcome dialog, closed by its OK
    button's action: the application and its main window, or None for either when missing."""
    app = warte(lambda: anwendung(pid), 20)
    if not pruefen(app, "the program is not on the accessibility bus"):
        return None, None
    willkommen = warte(lambda: fenster(app, pyatspi.ROLE_DIALOG, "Telefontarife ab 1. Juli 1996"))
    if not pruefen(willkommen, "no welcome dialog with its title"):
        return app, None
    aktion(finden(willkommen, pyatspi.ROLE_PUSH_BUTTON, "OK"), "press")
    haupt = warte(lambda: fenster(app, pyatspi.ROLE_FRAME, TITEL))
    pruefen(haupt, "the main window is no frame with its title")
    return app, haupt


def werktags_region_200(haupt):
    """Werktage, Region 200 and "1) 9-12 Uhr" chosen by a screen reader's actions; returns the
    duration field."""
    for name in ("Werktage", "Region 200"):
        aktion(finden(haupt, pyatspi.ROLE_RADIO_BUTTON, name), "toggle")
    liste = finden(haupt, pyatspi.ROLE_LIST, "Uhrzeit")
    warte(lambda: liste.childCount == 6)
    aktion(liste.getChildAtIndex(0), "toggle", "select", "click", "press")
    return finden(haupt, pyatspi.ROLE_TEXT, "Dauer in Minuten")


def main():
    pid = int(sys.argv[1])
    anordnung = sys.argv[2]
    app, haupt = bis_zum_hauptfenster(pid)
    if not haupt:
        return 1
    # Announcements wait for the window to be active; no window manager makes it so here.
    fensternummer = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid),
                                    "--name", "Alle Angaben"], capture_output=True, text=True,
                                   check=True).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", fensternummer], check=True)
    pruefen(warte(lambda: haupt.getState().contains(pyatspi.STATE_ACTIVE)),
            "the main window is not active")

    # The radio buttons in named groups, at the places the window shows them.
    gruppen = {
        "Tagesart": ["Werktage", "Sa./So.", "Feiertage, 24.12-26.12, 1.1",
                     "Werktage v. 27.12-30.12"],
        "Zone": ["City", "Region 50", "Region 200", "Fern"],
    }
    knopf = {}
    for name, erwartet in gruppen.items():
        g = finden(haupt, pyatspi.ROLE_PANEL, name)
        if not pruefen(g, f"no group {name}"):
            continue
        radios = kinder(g)
        pruefen([r.name for r in radios] == erwartet,
                f"group {name} holds {[r.name for r in radios]}")
        for r, rname in zip(radios, erwartet):
            x, y = ort(anordnung, rname)
            knopf[rname] = r
            pruefen(r.getRole() == pyatspi.ROLE_RADIO_BUTTON, f"{rname} is no radio button")
            lage = r.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
            pruefen((lage.x, lage.y) == (x, y), f"{rname} at {lage.x},{lage.y}, not {x},{y}")
    if fehler:
        return 1

    liste = finden(haupt, pyatspi.ROLE_LIST, "Uhrzeit")
    feld = finden(haupt, pyatspi.ROLE_TEXT, "Dauer in Minuten")
    pruefen(liste and feld, "no list or duration field")

    # The day type follows the toggle action, which is no click.
    for tag, fenster_ in [("Werktage", ZEITFENSTER_WERKTAGE),
                          ("Sa./So.", ZEITFENSTER_WOCHENENDE),
                          ("Werktage", ZEITFENSTER_WERKTAGE)]:
        aktion(knopf[tag], "toggle")
        pruefen(warte(lambda: gewaehlt(knopf[tag])), f"{tag} not checked by its action")
        pruefen(warte(lambda: listeneintraege(liste) == fenster_),
                f"after {tag} the list holds {listeneintraege(liste)}")
    pruefen(not gewaehlt(knopf["Sa./So."]), "two day types checked")

    # A whole request through AT-SPI: zone, duration, time window.
    aktion(knopf["Region 200"], "toggle")
    feld.queryEditableText().setTextContents("30")
    # A time window chosen by its list item's action, as a screen reader selects it.
    aktion(liste.getChildAtIndex(0), "toggle", "select", "click", "press")
    kosten = beschrieben(haupt, "Kosten")
    pruefen(warte(lambda: kosten.name == "16,68 DM"), f"the cost line reads {kosten.name!r}")
    ansage = warte(lambda: finden(haupt, pyatspi.ROLE_NOTIFICATION))
    pruefen(ansage and warte(lambda: ansage.name == "16,68 DM"),
            f"the notification says {ansage and ansage.name!r}")

    # Push buttons by their press action.
    aktion(finden(haupt, pyatspi.ROLE_PUSH_BUTTON, "+"), "press")
    pruefen(warte(lambda: feld.queryText().getText(0, -1) == "31"), "+ did not step the duration")
    pruefen(warte(lambda: kosten.name not in ("16,68 DM", "")), "the cost did not follow")
    start = finden(haupt, pyatspi.ROLE_PUSH_BUTTON, "Start")
    aktion(start, "press")
    pruefen(warte(lambda: ansage.name == "Stoppuhr gestartet"), "Start not announced")
    zeit = beschrieben(haupt, "Stoppuhr, Zeit")
    pruefen(warte(lambda: zeit.name.startswith("0 M. ")), f"the stopwatch reads {zeit.name!r}")
    pruefen(warte(lambda: beschrieben(haupt, "Stoppuhr, Kosten").name.endswith(" DM")),
            "the stopwatch's cost is not readable")
    aktion(finden(haupt, pyatspi.ROLE_PUSH_BUTTON, "Stop"), "press")
    pruefen(warte(lambda: ansage.name.startswith("Stoppuhr angehalten bei 0 M. ")),
            f"Stop announced as {ansage.name!r}")
    pruefen(warte(lambda: start.getState().contains(pyatspi.STATE_SENSITIVE)),
            "Start not enabled again")

    # Dialogs with their titles.
    for knopfname, titel in [("Info", "Information"), ("Begriffe", "Begriffe")]:
        aktion(finden(haupt, pyatspi.ROLE_PUSH_BUTTON, knopfname), "press")
        dialog = warte(lambda: fenster(app, pyatspi.ROLE_DIALOG, titel))
        if pruefen(dialog, f"{knopfname} opens no dialog titled {titel}"):
            aktion(finden(dialog, pyatspi.ROLE_PUSH_BUTTON), "press")
            pruefen(warte(lambda: not fenster(app, pyatspi.ROLE_DIALOG, titel)),
                    f"the dialog {titel} stays open")
    aktion(finden(haupt, pyatspi.ROLE_PUSH_BUTTON, "Ende"), "press")
    frage = warte(lambda: fenster(app, pyatspi.ROLE_ALERT, "Telefongebühren") or
                  fenster(app, pyatspi.ROLE_DIALOG, "Telefongebühren"))
    if pruefen(frage, "Ende asks nothing in a dialog titled Telefongebühren"):
        pruefen(finden(frage, pyatspi.ROLE_LABEL, "Programm beenden"), "no question")
        aktion(finden(frage, pyatspi.ROLE_PUSH_BUTTON, "Ja"), "press")
        pruefen(warte(lambda: anwendung(pid) is None), "the program did not end on Ja")
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
