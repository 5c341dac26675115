#!/usr/bin/python3
"""The program in headless Chromium, driven through the DevTools protocol: start and end in
their order, a request by clicks and by keys read from the page's pixels, the copied cost, the
four tariff tables pixel for pixel, the stopwatch, and the tables at twice the density.
Usage: chromium_test.py CASE PAGE_FOLDER TOOLS_FOLDER WORK_FOLDER"""

import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from seitentest import (Chromium, ausschnitt, hauptprogramm, scheitern, server,  # noqa: E402
                        unterschied)

WILLKOMMEN = "Telefontarife ab 1. Juli 1996"
HAUPTFENSTER = "Telefongebühren ab 1. Juli 1996 - Alle Angaben ohne Gewähr"


def willkommen_schliessen(b):
    """The welcome dialog comes first and alone; Return closes it and the main window follows."""
    gezeigt = [m for m in b.meldungen() if m.startswith("gezeigt ")]
    if gezeigt != ["gezeigt " + WILLKOMMEN]:
        scheitern(f"at start the page showed {gezeigt}, not the welcome dialog alone")
    b.taste("Return")
    b.warte_auf_meldung("gezeigt " + HAUPTFENSTER)
    b.warte_auf_meldung("aktiv " + HAUPTFENSTER)
    folge = [m for m in b.meldungen() if m.startswith(("gezeigt ", "verborgen "))]
    if folge.index("verborgen " + WILLKOMMEN) > folge.index("gezeigt " + HAUPTFENSTER):
        scheitern(f"the main window came before the welcome dialog closed: {folge}")
    b.ruhen(0.5)


def kosten_pruefen(b, w, arbeit, name, erwartet="16,68 DM"):
    bild = b.bildschirm(os.path.join(arbeit, name + ".png"))
    gelesen = w.lesen(bild)["kosten"]
    if gelesen != erwartet:
        scheitern(f"{name}: the cost line reads '{gelesen}', not '{erwartet}'")
    print(f"{name}: the cost line reads {gelesen}")


def ablage_erlauben(b):
    b.rufen("Browser.grantPermissions", permissions=["clipboardReadWrite",
                                                     "clipboardSanitizedWrite"])


def ablage(b):
    return b.auswerten("navigator.clipboard.readText()", warten=True)


def anfrage_klicks(seite, w, arbeit):
    with server(seite) as adresse, Chromium() as b:
        ablage_erlauben(b)
        b.programm_starten(adresse)
        willkommen_schliessen(b)
        for punkt in w.anfrageorte():
            b.klick(punkt)
        b.tippen("30")
        b.ruhen(0.3)
        kosten_pruefen(b, w, arbeit, "klicks")
        # The cost line's menu: its one entry, "Kosten kopieren", chosen by the keys.
        b.auswerten("navigator.clipboard.writeText('')", warten=True)
        b.klick(w.mitte("kosten"), knopf="right")
        b.warte_auf_meldung("gezeigt")
        b.taste("Down", "Return")
        b.ruhen(0.3)
        if ablage(b) != "16,68 DM":
            scheitern(f"'Kosten kopieren' put '{ablage(b)}' on the clipboard, not '16,68 DM'")
        print("Kosten kopieren copied 16,68 DM")


def anfrage_tasten(seite, w, arbeit):
    with server(seite) as adresse, Chromium() as b:
        ablage_erlauben(b)
        b.programm_starten(adresse)
        willkommen_schliessen(b)
        # The day types have the focus; Space chooses "Werktage", then the field, the zones
        # (past "-" and "+") and the list, in the window's Tab order.
        b.taste("space", "Tab")
        b.tippen("30")
        b.taste("Tab", "Tab", "Tab", "Down", "Down", "Tab", "Down")
        b.ruhen(0.3)
        kosten_pruefen(b, w, arbeit, "tasten")
        b.taste("c", strg=True)
        b.ruhen(0.3)
        kopiert = ablage(b)
        if kopiert != "16,68 DM":
            scheitern(f"Ctrl+C put '{kopiert}' on the clipboard, not '16,68 DM'")
        print(f"Ctrl+C copied {kopiert}")


def bilder(seite, w, arbeit, skala=1):
    """Each day type's tariff table as far as the window shows it, against the generator's
    picture for the page's density."""
    referenzen = os.environ["TG_BILDER"]
    x, y, bw, bh = w.ort("tarifbild")
    # The part inside the client area: the picture starts left of and above it.
    sichtbar = (-x, -y, bw + x, bh + y)
    tagesarten = ["Werktage", "Sa./So.", "Feiertage, 24.12-26.12, 1.1",
                  "Werktage v. 27.12-30.12"]
    with server(seite) as adresse, Chromium(skala) as b:
        b.programm_starten(adresse)
        willkommen_schliessen(b)
        for nummer, tagesart in enumerate(tagesarten, 1):
            b.klick(w.marke(tagesart))
            b.ruhen(0.3)
            bild = b.bildschirm(os.path.join(arbeit, f"seite{nummer}.png"))
            quelle = os.path.join(referenzen, f"{nummer}.bmp" if skala == 1
                                  else f"{nummer}@{skala}x.png")
            ref = ausschnitt(quelle, sichtbar, os.path.join(arbeit, f"ref{nummer}.png"), skala)
            ist = ausschnitt(bild, (0, 0, sichtbar[2], sichtbar[3]),
                             os.path.join(arbeit, f"tafel{nummer}.png"), skala)
            anders = unterschied(ist, ref)
            print(f"{tagesart}: {anders} pixels differ from picture {os.path.basename(quelle)}")
            if anders != 0:
                scheitern(f"the table of {tagesart} is not the picture for ratio {skala}")
        if skala > 1:
            # Not the plain picture enlarged.
            gross = os.path.join(arbeit, "vergroessert.png")
            ausschnitt(os.path.join(referenzen, "4.bmp"), sichtbar, gross)
            subprocess.run(["convert", gross, "-sample", f"{100 * skala}%", gross], check=True)
            anders = unterschied(os.path.join(arbeit, "tafel4.png"), gross)
            print(f"{anders} pixels differ from the plain picture enlarged")
            if anders < 2000:
                scheitern("the table is the plain picture enlarged")


def stoppuhr(seite, w, arbeit):
    with server(seite) as adresse, Chromium() as b:
        b.programm_starten(adresse)
        willkommen_schliessen(b)
        for punkt in w.anfrageorte(dauer=False):
            b.klick(punkt)
        b.klick(w.mitte("Start"))
        b.ruhen(3.0)
        b.klick(w.mitte("Stop"))
        b.ruhen(0.3)
        bild = b.bildschirm(os.path.join(arbeit, "stoppuhr.png"))
        werte = w.lesen(bild, kosten="stoppuhr-kosten", zeit="stoppuhr-zeit")
        print(f"after Start, 3 s, Stop: {werte}")
        if werte["zeit"] not in ("0 M. 2 S.", "0 M. 3 S.", "0 M. 4 S."):
            scheitern(f"the stopwatch shows '{werte['zeit']}', not 0 M. 3 S.")
        if werte["kosten"] != "0,12 DM":
            scheitern(f"the stopwatch's cost is '{werte['kosten']}', not 0,12 DM")


def ende(seite, w, arbeit):
    with server(seite) as adresse, Chromium() as b:
        b.programm_starten(adresse)
        willkommen_schliessen(b)
        for punkt in w.anfrageorte():
            b.klick(punkt)
        b.tippen("30")
        # The information dialogs open and close without a nested loop, the request kept.
        for knopf, titel in (("Info", "Information"), ("Begriffe", "Begriffe")):
            b.klick(w.mitte(knopf))
            b.warte_auf_meldung("aktiv " + titel)
            b.taste("Return")
            b.warte_auf_meldung("verborgen " + titel)
        b.klick(w.mitte("Ende"))
        b.warte_auf_meldung("aktiv Telefongebühren")
        # "Ja" is the default button; Tab goes to "Nein", Space presses it.
        b.taste("Tab", "space")
        b.warte_auf_meldung("verborgen Telefongebühren")
        b.ruhen(0.5)
        if "beendet" in b.meldungen():
            scheitern("Nein ended the program")
        kosten_pruefen(b, w, arbeit, "nach_nein")
        b.klick(w.mitte("Ende"))
        b.warten(lambda: b.meldungen().count("aktiv Telefongebühren") == 2, was="the question")
        b.taste("Return")
        b.warte_auf_meldung("beendet")
        sichtbar = b.auswerten(
            "getComputedStyle(document.getElementById('beendet')).display + ' ' + "
            "getComputedStyle(document.getElementById('programm')).display + ' ' + "
            "document.getElementById('beendet').innerText")
        print(f"after Ja: {sichtbar!r}")
        if not sichtbar.startswith("block none") or "beendet" not in sichtbar \
                or "Neu starten" not in sichtbar:
            scheitern(f"the page does not say that the program ended: {sichtbar!r}")
        # Starting again loads the program anew, with its welcome dialog.
        b.auswerten("document.getElementById('neu').click()")
        b.ereignisse.clear()
        b.warte_auf_meldung("gezeigt " + WILLKOMMEN, 30)


# A stand-in for the page's sound: it records each tone as it is planned, on the page's clock
# in seconds, and whether it was called off.
AUFNAHME = """
globalThis.aufnahme = [];
globalThis.telefongebuehren.warnton.ausgabe = {
  jetzt() { return performance.now() / 1000; },
  ton(um, dauer, hertz) {
    const t = { um, dauer, hertz, bei: performance.now() / 1000, abgesagt: false };
    globalThis.aufnahme.push(t);
    return () => { t.abgesagt = true; };
  },
};
"""


def warnung_vorbereiten(b, w):
    """A request with a duration of 1 minute, the stand-in in place; returns the page's
    clock just before the click on Start."""
    b.auswerten(AUFNAHME)
    for punkt in w.anfrageorte():
        b.klick(punkt)
    b.tippen("1")
    if b.auswerten("aufnahme.length"):
        scheitern("tones were planned before Start")
    vorher = b.auswerten("performance.now() / 1000")
    b.klick(w.mitte("Start"))
    return vorher


def toene_pruefen(toene, start):
    """Three tones, planned at Start for 60 s after it (the stopwatch counts whole seconds of
    its clock, so the limit falls up to a second earlier; a busy machine may take the click
    up to a second later), short, one after the other."""
    if len(toene) != 3:
        scheitern(f"{len(toene)} tones planned, not 3: {toene}")
    erster = toene[0]["um"] - start
    if not 59.0 <= erster <= 61.0:
        scheitern(f"the first tone is planned {erster:.2f} s after Start, not 60 s")
    for a, b in zip(toene, toene[1:]):
        if b["um"] < a["um"] + a["dauer"]:
            scheitern(f"the tones overlap: {toene}")
    if toene[-1]["um"] + toene[-1]["dauer"] - toene[0]["um"] > 2.0:
        scheitern(f"the tones last longer than 2 s: {toene}")
    if any(t["bei"] - start > 1.0 for t in toene):
        scheitern(f"the tones were planned late, not at Start: {toene}")
    print(f"3 tones planned at Start for {erster:.2f} s after it")


def warnung_verborgen(seite, w, arbeit):
    """Duration 1 minute, Start, then the page hidden behind another tab and frozen for the
    whole minute: the tones stay planned for their time, none is called off or planned anew,
    and the page comes back with the stopwatch's right figures."""
    with server(seite) as adresse, Chromium() as b:
        b.programm_starten(adresse)
        willkommen_schliessen(b)
        start = warnung_vorbereiten(b, w)
        b.ruhen(0.5)
        toene_pruefen(b.auswerten("aufnahme"), start)
        vorn = b.rufen("Target.createTarget", url="about:blank")["targetId"]
        b.ruhen(1.0)
        zustand = b.auswerten("document.visibilityState")
        if zustand != "hidden":
            scheitern(f"the page is {zustand} behind another tab, not hidden")
        # Frozen too, as browsers freeze background tabs: no timer of the page runs at all
        # until the limit has passed.
        b.auswerten("document.addEventListener('freeze', () => { globalThis.gefroren = true; })")
        b.rufen("Page.setWebLifecycleState", state="frozen")
        b.ruhen(63 - (b.auswerten("performance.now() / 1000") - start))
        b.rufen("Page.setWebLifecycleState", state="active")
        if not b.auswerten("globalThis.gefroren === true"):
            scheitern("the page was not frozen")
        toene = b.auswerten("aufnahme")
        jetzt = b.auswerten("performance.now() / 1000")
        b.rufen("Target.closeTarget", targetId=vorn)
        b.rufen("Page.bringToFront")
        b.ruhen(1.5)
        toene_pruefen(toene, start)
        if any(t["abgesagt"] for t in toene):
            scheitern(f"a tone was called off while the page was hidden: {toene}")
        if jetzt < toene[-1]["um"] + toene[-1]["dauer"]:
            scheitern("the tones' time had not come yet")
        bild = b.bildschirm(os.path.join(arbeit, "zurueck.png"))
        werte = w.lesen(bild, kosten="stoppuhr-kosten", zeit="stoppuhr-zeit")
        sekunden = b.auswerten("performance.now() / 1000") - start
        print(f"back after {sekunden:.1f} s: {werte}")
        m, s = int(sekunden) // 60, int(sekunden) % 60
        if werte["zeit"] not in (f"{m} M. {s - 1} S.", f"{m} M. {s} S.", f"{m} M. {s + 1} S."):
            scheitern(f"back on the page the stopwatch shows '{werte['zeit']}' after "
                      f"{sekunden:.1f} s")
        # Region 200 on weekdays 9-12: 0,12 DM for every started 13 s.
        gelesen = re.fullmatch(r"(\d+) M\. (\d+) S\.", werte["zeit"])
        einheiten = -(-(int(gelesen[1]) * 60 + int(gelesen[2])) // 13)
        kosten = f"{einheiten * 12 // 100},{einheiten * 12 % 100:02d} DM"
        if werte["kosten"] != kosten:
            scheitern(f"back on the page the stopwatch's cost is '{werte['kosten']}', "
                      f"not {kosten}")


def warnung_stop(seite, w, arbeit):
    """Stop before the limit calls its tones off; Start plans them anew, for the new run."""
    with server(seite) as adresse, Chromium() as b:
        b.programm_starten(adresse)
        willkommen_schliessen(b)
        warnung_vorbereiten(b, w)
        b.ruhen(1.2)
        b.klick(w.mitte("Stop"))
        toene = b.auswerten("aufnahme")
        if len(toene) != 3 or not all(t["abgesagt"] for t in toene):
            scheitern(f"Stop left tones planned: {toene}")
        start = b.auswerten("performance.now() / 1000")
        b.klick(w.mitte("Start"))
        b.ruhen(0.5)
        toene_pruefen(b.auswerten("aufnahme")[3:], start)


def warnung_webaudio(seite, w, arbeit):
    """The page's own sound: Start, a gesture, lets its audio context run, and the three
    tones are oscillators planned on it; Stop calls them off. No script error on the way."""
    with server(seite) as adresse, Chromium() as b:
        b.programm_starten(adresse)
        willkommen_schliessen(b)
        for punkt in w.anfrageorte():
            b.klick(punkt)
        b.tippen("1")
        b.klick(w.mitte("Start"))
        b.ruhen(0.5)
        stand = b.auswerten("[telefongebuehren.warnton.ausgabe.kontext.state, "
                            "telefongebuehren.warnton.geplant.length]")
        print(f"after Start: audio context {stand[0]}, {stand[1]} tones planned")
        if stand != ["running", 3]:
            scheitern(f"after Start the audio context is {stand[0]} with {stand[1]} tones")
        b.klick(w.mitte("Stop"))
        if b.auswerten("telefongebuehren.warnton.geplant.length") != 0:
            scheitern("Stop left tones planned")
        fehler = [e["params"]["exceptionDetails"] for e in b.ereignisse
                  if e["method"] == "Runtime.exceptionThrown"
                  and e["params"]["exceptionDetails"].get("exception", {}).get("value")
                  != "unwind"]
        if fehler:
            scheitern(f"script errors: {fehler}")


def seite_pruefen(seite, w, arbeit):
    """The page's title, language and icon."""
    with server(seite) as adresse, Chromium() as b:
        b.programm_starten(adresse)
        angaben = b.auswerten("[document.title, document.documentElement.lang, "
                              "document.querySelector('link[rel=icon]').href]")
        print(f"title, language, icon: {angaben}")
        if angaben[0] != HAUPTFENSTER or angaben[1] != "de" or not angaben[2].endswith(".png"):
            scheitern(f"the page's title, language or icon: {angaben}")
        if not os.path.getsize(os.path.join(seite, "favicon.png")):
            scheitern("no favicon")


FAELLE = {
    "seite": seite_pruefen,
    "anfrage_klicks": anfrage_klicks,
    "anfrage_tasten": anfrage_tasten,
    "bilder": bilder,
    "bilder_2fach": lambda s, w, a: bilder(s, w, a, skala=2),
    "stoppuhr": stoppuhr,
    "ende": ende,
    "warnung_verborgen": warnung_verborgen,
    "warnung_stop": warnung_stop,
    "warnung_webaudio": warnung_webaudio,
}

if __name__ == "__main__":
    sys.exit(hauptprogramm(FAELLE))
