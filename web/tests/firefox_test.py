#!/usr/bin/python3
"""The program in Firefox ESR on a private Xvfb display (headless Firefox has no WebGL, which
Qt paints through), driven through WebDriver BiDi: the welcome dialog, then the request
"Werktage", "1) 9-12 Uhr", "Region 200", 30 by clicks, read from the page's pixels.
and, visited once, offline with the server gone.
Usage: firefox_test.py {anfrage,offline} PAGE_FOLDER TOOLS_FOLDER WORK_FOLDER"""

import contextlib
import json
import os
import re
import subprocess
import sys
import tempfile
import time

import websocket

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from seitentest import TASTEN, Sitzung, hauptprogramm, scheitern, server  # noqa: E402

WILLKOMMEN = "Telefontarife ab 1. Juli 1996"
HAUPTFENSTER = "Telefongebühren ab 1. Juli 1996 - Alle Angaben ohne Gewähr"


@contextlib.contextmanager
def xvfb(arbeit):
    lesen, schreiben = os.pipe()
    prozess = subprocess.Popen(
        ["Xvfb", "-displayfd", str(schreiben), "-screen", "0", "1024x768x24", "-nolisten",
         "tcp", "-noreset"], pass_fds=(schreiben,), stdout=subprocess.DEVNULL,
        stderr=open(os.path.join(arbeit, "xvfb.log"), "w"))
    os.close(schreiben)
    with os.fdopen(lesen) as f:
        nummer = f.readline().strip()
    if not nummer:
        prozess.kill()
        scheitern("Xvfb did not start")
    try:
        yield ":" + nummer
    finally:
        prozess.terminate()
        prozess.wait()


class Firefox(Sitzung):
    """Firefox ESR with a fresh profile on DISPLAY, its first tab driven over WebDriver BiDi."""

    frist = 60

    def __init__(self, display, arbeit):
        self.profil = tempfile.mkdtemp(prefix="tg-firefox-")
        with open(os.path.join(self.profil, "user.js"), "w") as f:
            for name, wert in (("browser.shell.checkDefaultBrowser", "false"),
                               ("browser.startup.homepage_override.mstone", '"ignore"'),
                               ("datareporting.policy.dataSubmissionEnabled", "false"),
                               ("toolkit.telemetry.reportingpolicy.firstRun", "false"),
                               ("app.update.disabledForTesting", "true"),
                               ("browser.aboutwelcome.enabled", "false"),
                               ("webgl.force-enabled", "true")):
                f.write(f"user_pref({json.dumps(name)}, {wert});\n")
        self.log_pfad = os.path.join(arbeit, "firefox.log")
        self.prozess = subprocess.Popen(
            ["firefox-esr", "--no-remote", "--profile", self.profil, "--remote-debugging-port",
             "0", "--width", "800", "--height", "700", "about:blank"],
            env=dict(os.environ, DISPLAY=display, MOZ_CRASHREPORTER_DISABLE="1"),
            stdout=subprocess.DEVNULL, stderr=open(self.log_pfad, "w"))
        adresse = None
        for _ in range(600):
            m = re.search(r"WebDriver BiDi listening on (ws://\S+)", open(self.log_pfad).read())
            if m:
                adresse = m.group(1)
                break
            if self.prozess.poll() is not None:
                break
            time.sleep(0.05)
        if not adresse:
            scheitern("Firefox opened no WebDriver BiDi port: " + open(self.log_pfad).read()[-2000:])
        self._verbinden(adresse.rstrip("/") + "/session")
        self.meldungen = []
        self.rufen("session.new", capabilities={})
        self.rufen("session.subscribe", events=["log.entryAdded"])
        self.kontext = self.rufen("browsingContext.getTree")["contexts"][0]["context"]

    def _abmelden(self):
        self.rufen("session.end")

    def _ereignis(self, n):
        if n.get("method") == "log.entryAdded":
            text = n["params"].get("text") or ""
            if text.startswith("telefongebuehren: "):
                self.meldungen.append(text[len("telefongebuehren: "):])

    def _fehler(self, antwort):
        if antwort.get("type") == "error":
            return f"{antwort.get('error')}: {antwort.get('message')}"
        return None

    def warte_auf_meldung(self, text, frist=60):
        ende = time.monotonic() + frist
        while text not in self.meldungen:
            if time.monotonic() >= ende:
                scheitern(f"waited {frist} s in vain for '{text}'; reports: {self.meldungen}")
            self._empfangen(min(0.1, ende - time.monotonic()))

    def auswerten(self, ausdruck):
        r = self.rufen("script.evaluate", expression=ausdruck, awaitPromise=True,
                       target={"context": self.kontext})
        if r.get("type") != "success":
            scheitern(f"{ausdruck}: {r}")
        return r["result"].get("value")

    def leinwand(self):
        """The program's canvas on the page as drawn: left, top, width, height."""
        r = self.auswerten("JSON.stringify(document.getElementById('programm')"
                           ".getBoundingClientRect())")
        r = json.loads(r)
        return r["left"], r["top"], r["width"], r["height"]

    def klick(self, punkt):
        links, oben, breite, _ = self.leinwand()
        x = round(links + punkt[0] * breite / 640)
        y = round(oben + punkt[1] * breite / 640)
        self.rufen("input.performActions", context=self.kontext, actions=[{
            "type": "pointer", "id": "maus", "parameters": {"pointerType": "mouse"},
            "actions": [{"type": "pointerMove", "x": x, "y": y},
                        {"type": "pointerDown", "button": 0},
                        {"type": "pointerUp", "button": 0}]}])
        self.ruhen(0.3)

    def taste(self, *namen):
        # WebDriver's own codes for keys without a character.
        sonder = {"Return": "\ue007", "Tab": "\ue004", "Escape": "\ue00c", "Down": "\ue015"}
        for name in namen:
            wert = sonder.get(name) or TASTEN[name][3]
            self.rufen("input.performActions", context=self.kontext, actions=[{
                "type": "key", "id": "tasten",
                "actions": [{"type": "keyDown", "value": wert}, {"type": "keyUp", "value": wert}]}])
            self.ruhen(0.15)

    def bildschirm(self, datei):
        links, oben, breite, hoehe = self.leinwand()
        r = self.rufen("browsingContext.captureScreenshot", context=self.kontext,
                       clip={"type": "box", "x": links, "y": oben, "width": breite,
                             "height": hoehe})
        return self._bild_speichern(r, datei)


def starten(b, adresse):
    b.meldungen.clear()
    b.rufen("browsingContext.navigate", context=b.kontext, url=adresse, wait="complete")
    b.warte_auf_meldung("gezeigt " + WILLKOMMEN)
    b.warte_auf_meldung("aktiv " + WILLKOMMEN)
    if any(m.startswith("gezeigt " + HAUPTFENSTER) for m in b.meldungen):
        scheitern("the main window came with the welcome dialog")
    b.ruhen(0.5)


def anfragen(b, w, arbeit, name):
    b.taste("Return")
    b.warte_auf_meldung("gezeigt " + HAUPTFENSTER)
    b.warte_auf_meldung("aktiv " + HAUPTFENSTER)
    b.ruhen(0.5)
    for punkt in w.anfrageorte():
        b.klick(punkt)
    b.taste("3", "0")
    b.ruhen(0.5)
    bild = b.bildschirm(os.path.join(arbeit, name + ".png"))
    gelesen = w.lesen(bild)["kosten"]
    print(f"Firefox, {name}: the cost line reads {gelesen}")
    if gelesen != "16,68 DM":
        scheitern(f"in Firefox ({name}) the cost line reads '{gelesen}', not 16,68 DM")


def anfrage(seite, w, arbeit):
    with xvfb(arbeit) as display, server(seite) as adresse, Firefox(display, arbeit) as b:
        starten(b, adresse)
        anfragen(b, w, arbeit, "firefox")


def offline(seite, w, arbeit):
    """Visited once, the service worker keeping the files; then the server gone: a reload
    runs the program, and the request reads 16,68 DM."""
    with xvfb(arbeit) as display, Firefox(display, arbeit) as b:
        with server(seite) as adresse:
            starten(b, adresse)
            ende = time.monotonic() + 30
            while not b.auswerten("navigator.serviceWorker.ready.then((r) => !!r.active && "
                                  "r.active.state === 'activated' && "
                                  "!!navigator.serviceWorker.controller)"):
                if time.monotonic() > ende:
                    scheitern("the service worker did not take over the page")
                b.ruhen(0.2)
        starten(b, adresse)
        anfragen(b, w, arbeit, "firefox_offline")


if __name__ == "__main__":
    sys.exit(hauptprogramm({"anfrage": anfrage, "offline": offline}))
