"""The limit passed while another program's window is in front: the program posts a desktop
notification, and its own announcement "Dauer von 1 Minute erreicht" appears on AT-SPI once
the main window is active again, not before. Text pasted through AT-SPI far past the end of
the duration field goes at its end. Run by zugang_xvfb.sh on a private session and
accessibility bus beside meldungsdienst.py; arguments: the program's process id and the
notification server's file."""

import os
import subprocess
import sys
import time

import pyatspi

from zugang_atspi import (aktion, bis_zum_hauptfenster, fehler, finden, pruefen, warte,
                          werktags_region_200)

GRENZE = "Dauer von 1 Minute erreicht"


def fensternummer(*suche):
    return subprocess.run(["xdotool", "search", "--onlyvisible", *suche], capture_output=True,
                          text=True, check=True).stdout.split()[0]


def meldungen(datei):
    if not os.path.exists(datei):
        return []
    with open(datei, encoding="utf-8") as f:
        return f.read().splitlines()


def main():
    pid, datei = int(sys.argv[1]), sys.argv[2]
    app, haupt = bis_zum_hauptfenster(pid)
    if not haupt:
        return 1
    hauptnummer = fensternummer("--pid", str(pid), "--name", "Alle Angaben")
    subprocess.run(["xdotool", "windowfocus", "--sync", hauptnummer], check=True)
    aktiv = lambda: haupt.getState().contains(pyatspi.STATE_ACTIVE)
    if not pruefen(warte(aktiv), "the main window is not active"):
        return 1

    # Werktage, Region 200, "1) 9-12 Uhr", 1 minute.
    feld = werktags_region_200(haupt)
    text = feld.queryEditableText()
    # The clipboard's "0" pasted far past the end: at the end, without blanks up to the offset.
    text.setTextContents("0")
    pruefen(warte(lambda: feld.queryText().getText(0, -1) == "0"), "the field does not hold 0")
    text.copyText(0, 1)
    text.setTextContents("1")
    pruefen(warte(lambda: feld.queryText().getText(0, -1) == "1"), "the field does not hold 1")
    beginn = time.monotonic()
    text.pasteText(2**31 - 1)
    pruefen(warte(lambda: feld.queryText().getText(0, -1) == "10"),
            f"inserted past the end, the field holds {feld.queryText().characterCount} characters")
    print(f"paste at offset 2^31-1 answered in {time.monotonic() - beginn:.3f} s")
    text.setTextContents("1")
    pruefen(warte(lambda: feld.queryText().getText(0, -1) == "1"), "the field does not hold 1")

    aktion(finden(haupt, pyatspi.ROLE_PUSH_BUTTON, "Start"), "press")
    ansage = warte(lambda: finden(haupt, pyatspi.ROLE_NOTIFICATION))
    pruefen(ansage and warte(lambda: ansage.name == "Stoppuhr gestartet"), "Start not announced")
    gestartet = time.monotonic()

    # Another program in front while the limit passes.
    anderes = subprocess.Popen(["xmessage", "-geometry", "+700+0", "ein anderes Programm"])
    try:
        andere = warte(lambda: fensternummer("--class", "Xmessage"))
        if not pruefen(andere, "no window of another program"):
            return 1
        subprocess.run(["xdotool", "windowfocus", "--sync", andere], check=True)
        pruefen(warte(lambda: not aktiv()), "the main window stays active")
        while time.monotonic() < gestartet + 63:
            time.sleep(0.2)
        pruefen(ansage.name == "Stoppuhr gestartet",
                f"announced behind the other window: {ansage.name!r}")
        gemeldet = meldungen(datei)
        pruefen(gemeldet == [f"Telefongebühren|{GRENZE}||de.telefongebuehren.Telefongebuehren"],
                f"the desktop notifications are {gemeldet}")

        # Back in the window: the announcement now, once.
        subprocess.run(["xdotool", "windowfocus", "--sync", hauptnummer], check=True)
        pruefen(warte(aktiv), "the main window is not active again")
        pruefen(warte(lambda: ansage.name == GRENZE), f"the notification says {ansage.name!r}")
    finally:
        anderes.kill()
        anderes.wait()
    aktion(finden(haupt, pyatspi.ROLE_PUSH_BUTTON, "Stop"), "press")
    pruefen(warte(lambda: ansage.name.startswith("Stoppuhr angehalten bei 1 M.")),
            f"Stop announced as {ansage.name!r}")
    pruefen(len(meldungen(datei)) == 1, "more desktop notifications than one")
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
