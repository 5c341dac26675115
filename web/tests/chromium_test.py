#!/usr/bin/python3
"""The program in headless Chromium, driven through the DevTools protocol: start and end in
their order, a request by clicks and by keys read from the page's pixels, the copied cost, the
four tariff tables pixel for pixel, the stopwatch, and the tables at twice the density.
Usage: chromium_test.py CASE PAGE_FOLDER TOOLS_FOLDER WORK_FOLDER"""

import os
import re
import shutil
import subprocess
import sys
import time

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
    gelesen = w.lesen(bild, verhaeltnis=b.verhaeltnis())["kosten"]
    if gelesen != erwartet:
        scheitern(f"{name}: the cost line reads '{gelesen}', not '{erwartet}'")
    print(f"{name}: the cost line reads {gelesen}")


def ablage_erlauben(b):
    b.rufen("Browser.grantPermissions", permissions=["clipboardReadWrite",
                                                     "clipboardSanitizedWrite"])


def ablage(b):
    return b.auswerten("navigator.clipboard.readText()", warten=True)


def anfrage_stellen(b, w, arbeit, name):
    """Past the welcome dialog, the request by clicks, its cost read from the pixels."""
    willkommen_schliessen(b)
    for punkt in w.anfrageorte():
        b.klick(punkt)
    b.tippen("30")
    b.ruhen(0.3)
    kosten_pruefen(b, w, arbeit, name)


def anfrage_klicks(seite, w, arbeit):
    with server(seite) as adresse, Chromium() as b:
        ablage_erlauben(b)
        b.programm_starten(adresse)
        anfrage_stellen(b, w, arbeit, "klicks")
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
            "getComputedStyle(document.getElementById('programm')).visibility + ' ' + "
            "document.getElementById('beendet').innerText")
        print(f"after Ja: {sichtbar!r}")
        if not sichtbar.startswith("block hidden") or "beendet" not in sichtbar \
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


def ende_ja(b, w):
    b.klick(w.mitte("Ende"))
    b.warte_auf_meldung("aktiv Telefongebühren")
    b.taste("Return")
    b.warte_auf_meldung("beendet")


# What calls the planned tones off before the limit: Stop, and "Ja" to "Programm beenden".
ABSAGEN = {"Stop": lambda b, w: b.klick(w.mitte("Stop")), "Ende, Ja": ende_ja}


def absagen_pruefen(b, w, adresse, wie):
    """A run with its tones planned; WIE (a key of ABSAGEN) calls every one of them off."""
    b.programm_starten(adresse)
    willkommen_schliessen(b)
    warnung_vorbereiten(b, w)
    b.ruhen(1.2)
    ABSAGEN[wie](b, w)
    toene = b.auswerten("aufnahme")
    print(f"after {wie}: {toene}")
    if len(toene) != 3 or not all(t["abgesagt"] for t in toene):
        scheitern(f"{wie} left tones planned: {toene}")


def warnung_stop(seite, w, arbeit):
    """Stop before the limit calls its tones off; Start plans them anew, for the new run."""
    with server(seite) as adresse, Chromium() as b:
        absagen_pruefen(b, w, adresse, "Stop")
        start = b.auswerten("performance.now() / 1000")
        b.klick(w.mitte("Start"))
        b.ruhen(0.5)
        toene_pruefen(b.auswerten("aufnahme")[3:], start)


def warnung_ende(seite, w, arbeit):
    """"Ja" to "Programm beenden" calls off every planned tone."""
    with server(seite) as adresse, Chromium() as b:
        absagen_pruefen(b, w, adresse, "Ende, Ja")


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


# The screens the page is tried on: CSS pixels, device ratio, touch, the page's own CSS zoom,
# and how wide the window is then drawn, in CSS pixels: the design's 640, scaled down to the
# narrow phone's width (where the faces' 20 pixels come to whole device pixels), and under a
# CSS zoom as without it.
BILDSCHIRME = {
    "telefon": dict(breite=375, hoehe=667, verhaeltnis=2, beruehrung=True, zoom=1,
                    gezeichnet=368),
    # The same, and a tap after a pinch has zoomed the page in.
    "telefon_gezoomt": dict(breite=375, hoehe=667, verhaeltnis=2, beruehrung=True, zoom=1,
                            gezeichnet=368, kneifen=2),
    "breit_1": dict(breite=1280, hoehe=800, verhaeltnis=1, beruehrung=False, zoom=1,
                    gezeichnet=640),
    "breit_1_5": dict(breite=1280, hoehe=800, verhaeltnis=1.5, beruehrung=False, zoom=1,
                      gezeichnet=640),
    "breit_3": dict(breite=1280, hoehe=800, verhaeltnis=3, beruehrung=False, zoom=1,
                    gezeichnet=640),
    "zoom_1_5": dict(breite=1280, hoehe=800, verhaeltnis=1, beruehrung=False, zoom=1.5,
                     gezeichnet=640),
    # Made narrow once the program runs, as a phone turned upright.
    "verkleinert": dict(breite=1280, hoehe=800, verhaeltnis=2, beruehrung=False, zoom=1,
                        danach=(400, 700), gezeichnet=400),
}

# The page's own CSS zoom, set on its root as soon as there is one.
ZOOM = """
new MutationObserver((_, beobachter) => {
  if (document.documentElement) {
    document.documentElement.style.zoom = "%s";
    beobachter.disconnect();
  }
}).observe(document, { childList: true, subtree: true });
"""


def bildschirm_pruefen(fall):
    def pruefen(seite, w, arbeit):
        f = BILDSCHIRME[fall]
        with server(seite) as adresse, Chromium() as b:
            b.geraet(f["breite"], f["hoehe"], f["verhaeltnis"], f["beruehrung"])
            if f["zoom"] != 1:
                b.rufen("Page.addScriptToEvaluateOnNewDocument", source=ZOOM % f["zoom"])
            b.programm_starten(adresse)
            if "danach" in f:
                b.geraet(*f["danach"], f["verhaeltnis"], f["beruehrung"])
                b.ruhen(1.0)
            links, oben, breite, hoehe, puffer_b, puffer_h = b.leinwand()
            # The page's width as drawn, without a scroll bar.
            innen = b.auswerten("[document.documentElement.getBoundingClientRect().width, "
                                "innerHeight, devicePixelRatio]")
            print(f"{fall}: page {innen[0]} x {innen[1]} at ratio {innen[2]}, window drawn "
                  f"{breite} x {hoehe} at ({links}, {oben}), buffer {puffer_b} x {puffer_h}")
            if (breite, hoehe) != (f["gezeichnet"], f["gezeichnet"] * 3 / 4):
                scheitern(f"the window is drawn {breite} x {hoehe} CSS pixels, not "
                          f"{f['gezeichnet']} wide")
            if links < 0 or oben < 0 or links + breite > innen[0] or oben + hoehe > innen[1]:
                scheitern("the window is not wholly on the page")
            if abs(links - (innen[0] - breite) / 2) > 1:
                scheitern(f"the window stands at {links}, not centred")
            if (puffer_b, puffer_h) != (round(breite * f["verhaeltnis"]),
                                        round(hoehe * f["verhaeltnis"])):
                scheitern(f"the canvas's buffer is {puffer_b} x {puffer_h}, not its box times "
                          f"the ratio {f['verhaeltnis']}")
            b.bildschirm(os.path.join(arbeit, "willkommen.png"))
            willkommen_schliessen(b)
            antippen = b.tippen_auf if f["beruehrung"] else b.klick
            for punkt in w.anfrageorte(dauer=False):
                antippen(punkt)
            antippen(w.mitte("Dauer"))
            if f["beruehrung"]:
                feld = b.auswerten("[document.activeElement.id, document.activeElement.inputMode]")
                print(f"a tap on the duration field focuses {feld}")
                if feld != ["eingabe", "numeric"]:
                    scheitern(f"a tap on the duration field focuses {feld}, not the page's "
                              "field for digits")
                # As a soft keyboard types.
                b.rufen("Input.insertText", text="30")
                b.ruhen(0.3)
            else:
                b.tippen("30")
            b.ruhen(0.3)
            kosten_pruefen(b, w, arbeit, "anfrage")
            if f.get("kneifen"):
                # Zoomed in, a tap on a control in view chooses it.
                b.kneifen(f["kneifen"])
                antippen(w.marke("Sa./So."))
                gewaehlt = b.auswerten("[...document.querySelectorAll('#zugang [role=radio]')]"
                                       ".filter((e) => e.getAttribute('aria-checked') === "
                                       "'true').map((e) => e.textContent)")
                print(f"zoomed in by {b.auswerten('visualViewport.scale')}, a tap on Sa./So. "
                      f"leaves {gewaehlt} chosen")
                if "Sa./So." not in gewaehlt:
                    scheitern(f"zoomed in, the tap on Sa./So. chose {gewaehlt}")
                return
            antippen(w.mitte("Info"))
            b.warte_auf_meldung("aktiv Information")
            b.ruhen(0.5)
            b.bildschirm(os.path.join(arbeit, "info.png"))
            print("Info opened where it is drawn")
    return pruefen


def zugangsbaum(b):
    """Chromium's accessibility tree of the page: (role, name) of every node that has one."""
    knoten = b.rufen("Accessibility.getFullAXTree")["nodes"]
    aus = []
    for k in knoten:
        if k.get("ignored"):
            continue
        rolle = k.get("role", {}).get("value", "")
        name = k.get("name", {}).get("value", "")
        aus.append((rolle, name))
    return aus


def zugang(seite, w, arbeit):
    """A screen reader's view of the page, through Chromium's accessibility tree: the
    controls by name and role, the cost as text after the request and after "Fern", and the
    announcements in a polite live region."""
    with server(seite) as adresse, Chromium() as b:
        b.rufen("Accessibility.enable")
        b.programm_starten(adresse)
        leinwand = [k for k in zugangsbaum(b) if k[1] == "Telefongebühren, das Programm"]
        print(f"the canvas: {leinwand}")
        if not leinwand or leinwand[0][0] == "textbox":
            scheitern(f"the canvas is unnamed or an editable text box: {leinwand}")
        willkommen_schliessen(b)
        b.ruhen(0.5)
        baum = zugangsbaum(b)
        for erwartet in (("radio", "Region 200"), ("button", "Start"),
                         ("textbox", "Dauer in Minuten"), ("radio", "Werktage")):
            if erwartet not in baum:
                scheitern(f"{erwartet} is not in the accessibility tree: {baum}")
        print("Region 200, Start and Dauer in Minuten are in the tree")
        for punkt in w.anfrageorte():
            b.klick(punkt)
        b.tippen("30")
        b.ruhen(0.5)
        if ("StaticText", "16,68 DM") not in zugangsbaum(b):
            scheitern(f"after the request 16,68 DM is not in the tree: {zugangsbaum(b)}")
        ansage = b.auswerten("[document.getElementById('ansage').getAttribute('aria-live'), "
                             "document.getElementById('ansage').textContent]")
        print(f"live region after the request: {ansage}")
        if ansage != ["polite", "16,68 DM"]:
            scheitern(f"the cost was not announced politely: {ansage}")
        b.klick(w.marke("Fern"))
        b.ruhen(0.5)
        if ("StaticText", "18,00 DM") not in zugangsbaum(b):
            scheitern(f"after Fern 18,00 DM is not in the tree: {zugangsbaum(b)}")
        print("after Fern the tree holds 18,00 DM")
        # Acting through the mirror: its Start starts the stopwatch, which is announced.
        b.auswerten("[...document.querySelectorAll('#zugang button')]"
                    ".find((k) => k.textContent === 'Start').click()")
        b.ruhen(2.5)
        ansage = b.auswerten("document.getElementById('ansage').textContent")
        print(f"after the mirror's Start and 2 s: {ansage!r}")
        if ansage != "Stoppuhr gestartet":
            scheitern(f"the mirror's Start announced {ansage!r}, not Stoppuhr gestartet")
        b.auswerten("[...document.querySelectorAll('#zugang button')]"
                    ".find((k) => k.textContent === 'Stop').click()")
        b.ruhen(0.5)
        ansage = b.auswerten("document.getElementById('ansage').textContent")
        print(f"after the mirror's Stop: {ansage!r}")
        if not re.fullmatch(r"Stoppuhr angehalten bei .*\d S\..*DM", ansage):
            scheitern(f"the mirror's Stop announced {ansage!r}")


# A stand-in for the sound whose clock stands still while the page is frozen, as an audio
# clock does: it records each tone planned, and the time the clock stood.
GEFRIERENDE_AUFNAHME = """
globalThis.aufnahme = [];
globalThis.gestanden = 0;
let seit = null;
document.addEventListener('freeze', () => { seit = performance.now(); });
document.addEventListener('resume', () => {
  if (seit !== null) { gestanden += performance.now() - seit; seit = null; }
});
globalThis.telefongebuehren.warnton.ausgabe = {
  jetzt() { return ((seit ?? performance.now()) - gestanden) / 1000; },
  ton(um, dauer, hertz) {
    const t = { um, dauer, hertz, abgesagt: false };
    globalThis.aufnahme.push(t);
    return () => { t.abgesagt = true; };
  },
};
"""

# Frozen from 3 s after Start to BIS s; when the 1-minute limit's first tone sounds then, on
# the page's clock after Start: on time when the limit is still ahead on return, at once
# when it passed meanwhile.
GEFRIERFAELLE = {"vor_grenze": dict(bis=35, erster=(59.0, 61.0)),
                 "ueber_grenze": dict(bis=66, erster=(66.0, 67.5))}


def warnung_gefroren(fall):
    def pruefen(seite, w, arbeit):
        f = GEFRIERFAELLE[fall]
        with server(seite) as adresse, Chromium() as b:
            b.programm_starten(adresse)
            willkommen_schliessen(b)
            b.auswerten(GEFRIERENDE_AUFNAHME)
            for punkt in w.anfrageorte():
                b.klick(punkt)
            b.tippen("1")
            start = b.auswerten("performance.now() / 1000")
            b.klick(w.mitte("Start"))
            b.ruhen(3 - (b.auswerten("performance.now() / 1000") - start))
            vorn = b.rufen("Target.createTarget", url="about:blank")["targetId"]
            b.rufen("Page.setWebLifecycleState", state="frozen")
            b.ruhen(f["bis"] - (sekunden_seit(b, start)))
            b.rufen("Page.setWebLifecycleState", state="active")
            b.rufen("Target.closeTarget", targetId=vorn)
            b.rufen("Page.bringToFront")
            # Long enough for the program's step past the limit, which must add no tone.
            b.ruhen(2.0)
            toene, gestanden = b.auswerten("[aufnahme, gestanden / 1000]")
            lebend = [t for t in toene if not t["abgesagt"]]
            # On the page's clock a tone sounds when the stand-in's clock, which stood for
            # `gestanden`, reaches its time.
            zeiten = [t["um"] + gestanden - start for t in lebend]
            print(f"{fall}: clock stood {gestanden:.1f} s; tones to sound at "
                  f"{[round(z, 2) for z in zeiten]} s after Start")
            if gestanden < f["bis"] - 4:
                scheitern(f"the page was frozen for {gestanden:.1f} s only")
            if len(lebend) != 3:
                scheitern(f"{len(lebend)} tones to sound, not 3: {toene}")
            if not f["erster"][0] <= zeiten[0] <= f["erster"][1]:
                scheitern(f"the first tone sounds {zeiten[0]:.2f} s after Start, not within "
                          f"{f['erster']}")
    return pruefen


def sekunden_seit(b, start):
    return b.auswerten("performance.now() / 1000") - start


# The page where the program cannot run: the browser's options that take away what it
# needs, and what the page must say then.
HINDERNISSE = {
    "ohne_skript": dict(optionen=[], skript_aus=True,
                        text=["JavaScript", "einschalten"]),
    "ohne_webgl": dict(optionen=["--disable-webgl", "--disable-3d-apis"],
                       text=["WebGL", "Hardwarebeschleunigung"]),
    # As a browser from before WebAssembly.
    "ohne_webassembly": dict(optionen=[], vorher="delete globalThis.WebAssembly;",
                             text=["WebAssembly", "aktuellen Browser"]),
    "als_datei": dict(optionen=["--allow-file-access-from-files"], datei=True,
                      text=["als Datei", "python3 -m http.server -d ORDNER 8000"]),
}


def hindernis(fall):
    def pruefen(seite, w, arbeit):
        f = HINDERNISSE[fall]
        with server(seite) as adresse, Chromium(zusaetzlich=f["optionen"]) as b:
            if f.get("skript_aus"):
                b.rufen("Emulation.setScriptExecutionDisabled", value=True)
            if f.get("vorher"):
                b.rufen("Page.addScriptToEvaluateOnNewDocument", source=f["vorher"])
            ziel = ("file://" + os.path.join(os.path.abspath(seite), "index.html")
                    if f.get("datei") else adresse)
            b.laden(ziel)
            b.ruhen(3.0)
            b.rufen("Emulation.setScriptExecutionDisabled", value=False)
            # What a visitor sees: the visible text of the window's place.
            text = b.auswerten("document.getElementById('buehne').innerText")
            print(f"{fall}: {text!r}")
            for teil in f["text"]:
                if teil not in text:
                    scheitern(f"{fall}: the page does not say '{teil}': {text!r}")
            if "Error" in text or "TypeError" in text:
                scheitern(f"{fall}: the page shows a raw error: {text!r}")
            if any(m.startswith("gezeigt") for m in b.meldungen()):
                scheitern(f"{fall}: the program started after all")
    return pruefen


def behalten(b):
    """Waits until the service worker runs the page and keeps its files; returns the names of
    its caches."""
    b.warten(lambda: b.auswerten("navigator.serviceWorker.ready.then((r) => !!r.active && "
                                 "r.active.state === 'activated' && "
                                 "!!navigator.serviceWorker.controller)", warten=True),
             30, "the service worker")
    return b.auswerten("caches.keys()", warten=True)


def offline(seite, w, arbeit):
    """Visited once; then the server gone and the browser offline: a reload runs the program,
    and the request reads 16,68 DM."""
    with Chromium() as b:
        with server(seite) as adresse:
            b.programm_starten(adresse)
            print(f"caches: {behalten(b)}")
        b.rufen("Network.enable")
        b.rufen("Network.emulateNetworkConditions", offline=True, latency=0,
                downloadThroughput=-1, uploadThroughput=-1)
        b.ereignisse.clear()
        b.programm_starten(adresse)
        anfrage_stellen(b, w, arbeit, "offline")


def version_anlegen(quelle, ziel, neu):
    """The page in QUELLE as a new version in ZIEL: the program's files under the names a new
    build's content would give them (the hash NEU), the page and the service worker naming
    those."""
    shutil.rmtree(ziel, ignore_errors=True)
    shutil.copytree(quelle, ziel)
    alt = re.search(r"telefongebuehren\.([0-9a-f]{12})\.wasm", " ".join(os.listdir(ziel)))[1]
    for name in os.listdir(ziel):
        if alt in name:
            os.rename(os.path.join(ziel, name), os.path.join(ziel, name.replace(alt, neu)))
    for name in ("index.html", "dienst.js"):
        pfad = os.path.join(ziel, name)
        text = open(pfad).read().replace(alt, neu)
        text = text.replace('const VERSION = "telefongebuehren-',
                            f'const VERSION = "telefongebuehren-{neu}-')
        open(pfad, "w").write(text)
        for endung in (".br", ".gz"):
            os.remove(pfad + endung)
    return alt


def neue_version(seite, w, arbeit):
    """Version 1 loaded and kept; version 2 served; a reload fetches and runs only version 2's
    files, and its cache replaces version 1's."""
    ordner = os.path.join(arbeit, "server")
    version_anlegen(seite, ordner, "111111111111")
    with Chromium() as b, server(ordner) as adresse:
        b.rufen("Network.enable")
        b.programm_starten(adresse)
        vorher = behalten(b)
        version_anlegen(seite, ordner, "222222222222")
        b.ereignisse.clear()
        b.programm_starten(adresse)
        geholt = [e["params"]["request"]["url"] for e in b.ereignisse
                  if e["method"] == "Network.requestWillBeSent"]
        programm = b.auswerten("programm")
        b.ruhen(1.0)
        nachher = b.warten(lambda: (lambda k: k if len(k) == 1 and "222222222222" in k[0]
                                    else None)(b.auswerten("caches.keys()", warten=True)),
                           30, "version 2's cache alone")
        print(f"version 1 kept in {vorher}; the reload fetched {geholt}; runs {programm}; "
              f"kept now: {nachher}")
        if programm != "telefongebuehren.222222222222":
            scheitern(f"after the reload the page runs {programm}")
        if any("111111111111" in a for a in geholt):
            scheitern(f"the reload fetched a file of version 1: {geholt}")
        if not any(a.endswith("telefongebuehren.222222222222.wasm") for a in geholt):
            scheitern(f"the reload did not fetch version 2's program: {geholt}")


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
        ausfuehrbar = [n for n in os.listdir(seite)
                       if os.stat(os.path.join(seite, n)).st_mode & 0o111]
        if ausfuehrbar:
            scheitern(f"executable files in the page's folder: {ausfuehrbar}")


def fortschritt(seite, w, arbeit):
    """While the program loads over a slow line, the page shows how much of it has come, in
    megabytes and percent."""
    with server(seite) as adresse, Chromium() as b:
        b.rufen("Network.enable")
        b.rufen("Network.emulateNetworkConditions", offline=False, latency=40,
                downloadThroughput=10e6 / 8, uploadThroughput=10e6 / 8)
        b.laden(adresse)
        gesehen = set()
        ende = time.monotonic() + 30
        while time.monotonic() < ende and not b.meldungen():
            text = b.auswerten("document.getElementById('ladetext').textContent")
            gesehen.add(text)
            b.ruhen(0.25)
        zwischen = sorted(t for t in gesehen if re.fullmatch(
            r"Das Programm wird geladen … \d+,\d von \d+,\d MB \((\d|[1-9]\d) %\)", t))
        print(f"{len(zwischen)} figures on the way, such as {zwischen[:3]}")
        if len(zwischen) < 2:
            scheitern(f"the page showed no progress while loading: {sorted(gesehen)}")
        b.warte_auf_meldung("gezeigt " + WILLKOMMEN, 30)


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
    "warnung_ende": warnung_ende,
    "zugang": zugang,
    "offline": offline,
    "fortschritt": fortschritt,
    "neue_version": neue_version,
    **{f"bildschirm_{fall}": bildschirm_pruefen(fall) for fall in BILDSCHIRME},
    **{f"warnung_gefroren_{fall}": warnung_gefroren(fall) for fall in GEFRIERFAELLE},
    **{f"hindernis_{fall}": hindernis(fall) for fall in HINDERNISSE},
}

if __name__ == "__main__":
    sys.exit(hauptprogramm(FAELLE))
