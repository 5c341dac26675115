"""What the browser tests share: a local server for the page's folder, headless Chromium
driven through the DevTools protocol, the keys and clicks the program takes, screenshots, and
the desktop build's tools that say where the controls stand and read the figures."""

import base64
import contextlib
import functools
import http.server
import io
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

import websocket


class Fehler(Exception):
    pass


def scheitern(text):
    raise Fehler(text)


class Werkzeuge:
    """The desktop build's `anordnung` (positions) and `zeilenleser` (figures on a screenshot)."""

    def __init__(self, ordner):
        self.anordnung = os.path.join(ordner, "window", "anordnung")
        self.zeilenleser = os.path.join(ordner, "app", "tests", "zeilenleser")
        for w in (self.anordnung, self.zeilenleser):
            if not os.access(w, os.X_OK):
                scheitern(f"{w} is missing: build the desktop build's tools first")

    def ort(self, name):
        aus = subprocess.run([self.anordnung, name], capture_output=True, text=True, check=True,
                             env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        return tuple(int(z) for z in aus.stdout.split())

    def mitte(self, name):
        x, y, w, h = self.ort(name)
        return x + w // 2, y + h // 2

    def marke(self, name):
        x, y, w, h = self.ort(name)
        return x + 8, y + h // 2

    def erste_zeile(self, name):
        x, y, w, h = self.ort(name)
        return x + w // 2, y + 8

    def anfrageorte(self, dauer=True):
        """Where the request "Werktage", "1) 9-12 Uhr", "Region 200" is clicked, and then the
        duration field."""
        orte = [self.marke("Werktage"), self.erste_zeile("Uhrzeit-Liste"), self.marke("Region 200")]
        return orte + [self.mitte("Dauer")] if dauer else orte

    def lesen(self, bild, kosten="kosten", zeit="stoppuhr-zeit", ursprung=(0, 0),
              verhaeltnis=1):
        """The two rows' text on the screenshot BILD, drawn at VERHAELTNIS device pixels to a
        logical one, as {"kosten": ..., "zeit": ...}."""
        aus = subprocess.run(
            [self.zeilenleser, bild, str(ursprung[0]), str(ursprung[1]),
             " ".join(map(str, self.ort(kosten))), " ".join(map(str, self.ort(zeit))),
             str(verhaeltnis)],
            capture_output=True, text=True, check=True,
            env=dict(os.environ, QT_QPA_PLATFORM="offscreen",
                     FONTCONFIG_FILE=os.path.join(os.path.dirname(__file__), "ungehintet.conf")))
        werte = dict(z.split("=", 1) for z in aus.stdout.splitlines() if "=" in z)
        return werte


class StillerHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map,
                          **{".wasm": "application/wasm", ".js": "text/javascript",
                             ".webmanifest": "application/manifest+json"})
    # The precompressed files beside the plain ones that are sent, by their encoding, when
    # the browser takes it: () for the plain files alone.
    kodierungen = ()

    def log_message(self, *args):
        pass

    def send_head(self):
        pfad = self.translate_path(self.path)
        if os.path.isdir(pfad):
            pfad = os.path.join(pfad, "index.html")
        angenommen = self.headers.get("Accept-Encoding", "")
        for kodierung, endung in self.kodierungen:
            if kodierung in angenommen and os.path.isfile(pfad + endung):
                with open(pfad + endung, "rb") as f:
                    daten = f.read()
                self.send_response(200)
                self.send_header("Content-Type", self.guess_type(pfad))
                self.send_header("Content-Encoding", kodierung)
                self.send_header("Content-Length", str(len(daten)))
                self.end_headers()
                return io.BytesIO(daten)
        return super().send_head()


# The encodings a server may send, as the tests and the benchmark name them.
KODIERUNGEN = {"roh": (), "gzip": (("gzip", ".gz"),),
               "brotli": (("br", ".br"), ("gzip", ".gz"))}


@contextlib.contextmanager
def server(ordner, kodierung="roh"):
    """Serves ORDNER on a free local port, with the precompressed files of KODIERUNG where
    the browser takes them; yields the page's address."""
    handler = functools.partial(
        type("Handler", (StillerHandler,), {"kodierungen": KODIERUNGEN[kodierung]}),
        directory=ordner)
    s = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    faden = threading.Thread(target=s.serve_forever, daemon=True)
    faden.start()
    try:
        yield f"http://127.0.0.1:{s.server_address[1]}/index.html"
    finally:
        s.shutdown()
        s.server_close()


# The keys the tests press: DOM key, code, Windows key code, and the text they type.
TASTEN = {
    "Return": ("Enter", "Enter", 13, "\r"),
    "Tab": ("Tab", "Tab", 9, ""),
    "space": (" ", "Space", 32, " "),
    "Escape": ("Escape", "Escape", 27, ""),
    "Down": ("ArrowDown", "ArrowDown", 40, ""),
    "Up": ("ArrowUp", "ArrowUp", 38, ""),
}
for _z in "0123456789":
    TASTEN[_z] = (_z, "Digit" + _z, ord(_z), _z)
for _b in "cq":
    TASTEN[_b] = (_b, "Key" + _b.upper(), ord(_b.upper()), _b)


class Sitzung:
    """What driving a browser over a WebSocket protocol takes, whichever the protocol: the
    connection, numbered calls and their answers, events taken in while waiting, and the end of
    the browser with its fresh profile. A subclass starts the browser and connects, and says
    how the protocol reports an error."""

    frist = 30

    def _verbinden(self, adresse):
        self.ws = websocket.create_connection(adresse, suppress_origin=True, timeout=30)
        self.nummer = 0

    def _abmelden(self):
        pass

    def _aufraeumen(self):
        pass

    def schliessen(self):
        with contextlib.suppress(Exception):
            self._abmelden()
            self.ws.close()
        self.prozess.terminate()
        try:
            self.prozess.wait(10)
        except subprocess.TimeoutExpired:
            self.prozess.kill()
            self.prozess.wait()
        self._aufraeumen()
        shutil.rmtree(self.profil, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *args):
        self.schliessen()

    def _ereignis(self, nachricht):
        """Takes in a message that is no answer."""

    def _empfangen(self, frist):
        self.ws.settimeout(max(0.01, frist))
        try:
            nachricht = json.loads(self.ws.recv())
        except websocket.WebSocketTimeoutException:
            return None
        self._ereignis(nachricht)
        return nachricht

    def _fehler(self, antwort):
        """The error an answer reports, or None."""
        return antwort.get("error")

    def rufen(self, methode, **params):
        self.nummer += 1
        nummer = self.nummer
        self.ws.send(json.dumps({"id": nummer, "method": methode, "params": params}))
        ende = time.monotonic() + self.frist
        while time.monotonic() < ende:
            n = self._empfangen(ende - time.monotonic())
            if n and n.get("id") == nummer:
                fehler = self._fehler(n)
                if fehler:
                    scheitern(f"{methode}: {fehler}")
                return n.get("result", {})
        scheitern(f"{methode}: no answer")

    def ruhen(self, sekunden):
        """Lets SEKUNDEN pass while the events are taken in."""
        ende = time.monotonic() + sekunden
        while time.monotonic() < ende:
            self._empfangen(ende - time.monotonic())

    def _bild_speichern(self, antwort, datei):
        with open(datei, "wb") as f:
            f.write(base64.b64decode(antwort["data"]))
        return datei


class Chromium(Sitzung):
    """One headless Chromium with a fresh profile, its first tab driven over the DevTools
    protocol. Events are kept in order as they came."""

    def __init__(self, skala=1, zusaetzlich=()):
        self.profil = tempfile.mkdtemp(prefix="tg-chromium-")
        args = ["chromium", "--headless=new", "--disable-gpu", "--enable-unsafe-swiftshader",
                "--disable-background-networking", "--disable-component-update",
                "--disable-sync", "--no-first-run", "--no-default-browser-check",
                "--disable-quic", f"--user-data-dir={self.profil}", "--remote-debugging-port=0",
                "--window-size=800,700", f"--force-device-scale-factor={skala}",
                *zusaetzlich, "about:blank"]
        if os.geteuid() == 0:
            args.insert(1, "--no-sandbox")
        self.log = open(os.path.join(self.profil, "chromium.log"), "w")
        self.prozess = subprocess.Popen(args, stdout=self.log, stderr=subprocess.STDOUT)
        datei = os.path.join(self.profil, "DevToolsActivePort")
        for _ in range(300):
            if os.path.exists(datei) and open(datei).read().count("\n") >= 1:
                break
            if self.prozess.poll() is not None:
                scheitern("Chromium ended at start: " + open(self.log.name).read()[-2000:])
            time.sleep(0.05)
        else:
            scheitern("Chromium opened no DevTools port")
        port = open(datei).read().split("\n")[0]
        with urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list") as antwort:
            seiten = [s for s in json.load(antwort) if s["type"] == "page"]
        self._verbinden(seiten[0]["webSocketDebuggerUrl"])
        self.ereignisse = []
        self.skala = skala
        self.rufen("Runtime.enable")
        self.rufen("Page.enable")

    def _aufraeumen(self):
        self.log.close()

    def _ereignis(self, nachricht):
        if "method" in nachricht:
            self.ereignisse.append(nachricht)

    def meldungen(self):
        """The program's reports to the page so far ("gezeigt TITLE", "beendet", ...)."""
        aus = []
        for e in self.ereignisse:
            if e["method"] == "Runtime.consoleAPICalled":
                args = e["params"]["args"]
                text = str(args[0].get("value", "")) if args else ""
                if text.startswith("telefongebuehren: "):
                    aus.append(text[len("telefongebuehren: "):])
        return aus

    def warten(self, bedingung, frist=20, was="a condition"):
        ende = time.monotonic() + frist
        while True:
            ergebnis = bedingung()
            if ergebnis:
                return ergebnis
            if time.monotonic() >= ende:
                scheitern(f"waited {frist} s in vain for {was}; reports: {self.meldungen()}")
            self._empfangen(min(0.1, ende - time.monotonic()))

    def warte_auf_meldung(self, text, frist=20):
        return self.warten(lambda: text in self.meldungen(), frist, f"the report '{text}'")

    def auswerten(self, ausdruck, warten=False):
        r = self.rufen("Runtime.evaluate", expression=ausdruck, awaitPromise=warten,
                       returnByValue=True, userGesture=True)
        if "exceptionDetails" in r:
            scheitern(f"{ausdruck}: {r['exceptionDetails']}")
        return r["result"].get("value")

    def laden(self, adresse):
        self.rufen("Page.navigate", url=adresse)

    def geraet(self, breite, hoehe, verhaeltnis, beruehrung=False):
        """Emulates a screen of BREITE x HOEHE CSS pixels at the device ratio VERHAELTNIS, with
        a touch screen (and a phone's viewport) or without."""
        self.rufen("Emulation.setDeviceMetricsOverride", width=breite, height=hoehe,
                   deviceScaleFactor=verhaeltnis, mobile=beruehrung)
        self.rufen("Emulation.setTouchEmulationEnabled", enabled=beruehrung,
                   maxTouchPoints=5 if beruehrung else 1)
        self.skala = verhaeltnis

    def leinwand(self):
        """The program's canvas on the page: left, top, width and height in CSS pixels as
        drawn, and its buffer's width and height."""
        # Qt 6.5 and later draw each window into a canvas of its own inside the element that
        # takes the canvas's place, each rounded to whole pixels: the buffer is that element's
        # box at their pixels' ratio.
        return self.auswerten(
            "(() => { const c = document.getElementById('programm'); "
            "const r = c.getBoundingClientRect(); "
            "if (c.tagName === 'CANVAS') { "
            "return [r.left, r.top, r.width, r.height, c.width, c.height]; } "
            "const q = c.querySelector('#qt-shadow-container'); "
            "const f = q && q.shadowRoot && q.shadowRoot.querySelector('canvas'); "
            "const v = f ? Math.round(100 * f.width / f.getBoundingClientRect().width) / 100 "
            ": NaN; "
            "return [r.left, r.top, r.width, r.height, Math.round(r.width * v), "
            "Math.round(r.height * v)]; })()")

    def auf_seite(self, punkt):
        """Where the window's logical point PUNKT is drawn on the page, in the CSS pixels of
        the page's layout, which the protocol's input takes also when a pinch zoomed in."""
        links, oben, breite = self.leinwand()[:3]
        return links + punkt[0] * breite / 640, oben + punkt[1] * breite / 640

    def kneifen(self, faktor):
        """The page zoomed in by FAKTOR as by a pinch, from its top left corner."""
        self.rufen("Emulation.setPageScaleFactor", pageScaleFactor=faktor)
        self.ruhen(0.5)

    def klick(self, punkt, knopf="left"):
        x, y = self.auf_seite(punkt)
        for art in ("mouseMoved", "mousePressed", "mouseReleased"):
            extra = {} if art == "mouseMoved" else {"button": knopf, "clickCount": 1}
            self.rufen("Input.dispatchMouseEvent", type=art, x=x, y=y, **extra)
        self.ruhen(0.2)

    def tippen_auf(self, punkt):
        """A tap with a finger on the window's logical point PUNKT."""
        x, y = self.auf_seite(punkt)
        self.rufen("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
        self.rufen("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
        self.ruhen(0.3)

    def taste(self, *namen, strg=False):
        for name in namen:
            key, code, vk, text = TASTEN[name]
            gemeinsam = dict(key=key, code=code, windowsVirtualKeyCode=vk,
                             nativeVirtualKeyCode=vk, modifiers=2 if strg else 0)
            if strg:
                self.rufen("Input.dispatchKeyEvent", type="rawKeyDown", key="Control",
                           code="ControlLeft", windowsVirtualKeyCode=17, modifiers=2)
            if text and not strg:
                self.rufen("Input.dispatchKeyEvent", type="keyDown", text=text,
                           unmodifiedText=text, **gemeinsam)
            else:
                # A "keyDown" without text, not a "rawKeyDown": only then does the browser
                # follow Ctrl+C with its copy event, in which Qt hands over the clipboard.
                self.rufen("Input.dispatchKeyEvent", type="keyDown", **gemeinsam)
            self.rufen("Input.dispatchKeyEvent", type="keyUp", **gemeinsam)
            if strg:
                self.rufen("Input.dispatchKeyEvent", type="keyUp", key="Control",
                           code="ControlLeft", windowsVirtualKeyCode=17, modifiers=0)
            self.ruhen(0.15)

    def tippen(self, text):
        self.taste(*text)

    def bildschirm(self, datei):
        """A screenshot of the program's canvas, in the device's pixels."""
        links, oben, breite, hoehe = self.leinwand()[:4]
        r = self.rufen("Page.captureScreenshot", format="png",
                       clip={"x": links, "y": oben, "width": breite, "height": hoehe, "scale": 1})
        return self._bild_speichern(r, datei)

    def verhaeltnis(self):
        """The device pixels of the screenshot to one of the window's logical pixels."""
        return self.leinwand()[2] / 640 * self.auswerten("devicePixelRatio")

    def programm_starten(self, adresse, frist=30):
        """Loads the page and waits for the welcome dialog."""
        self.laden(adresse)
        self.warte_auf_meldung("gezeigt Telefontarife ab 1. Juli 1996", frist)
        self.warte_auf_meldung("aktiv Telefontarife ab 1. Juli 1996", frist)
        # Its first frame is painted with the next animation frame.
        self.ruhen(0.5)


def unterschied(a, b):
    """How many pixels differ between two pictures of the same size (ImageMagick's compare)."""
    aus = subprocess.run(["compare", "-metric", "AE", a, b, "null:"], capture_output=True,
                         text=True)
    try:
        return int(float(aus.stderr.split()[0]))
    except (ValueError, IndexError):
        scheitern(f"compare {a} {b}: {aus.stderr}")


def ausschnitt(bild, rechteck, ziel, skala=1):
    x, y, w, h = (v * skala for v in rechteck)
    subprocess.run(["convert", bild, "-crop", f"{w}x{h}+{x}+{y}", "+repage", ziel], check=True)
    return ziel


def hauptprogramm(faelle):
    """Runs the case named on the command line: NAME PAGE_FOLDER TOOLS_FOLDER WORK_FOLDER."""
    if len(sys.argv) != 5 or sys.argv[1] not in faelle:
        print(f"usage: {sys.argv[0]} {{{','.join(faelle)}}} PAGE TOOLS WORK", file=sys.stderr)
        return 2
    name, seite, werkzeuge, arbeit = sys.argv[1:]
    os.makedirs(arbeit, exist_ok=True)
    try:
        faelle[name](seite, Werkzeuge(werkzeuge), arbeit)
    except Fehler as f:
        print(f"FAIL: {f}")
        return 1
    print("PASS")
    return 0
