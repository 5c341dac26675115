#!/usr/bin/python3
"""Loads the page N times in headless Chromium from a local server, the browser's cache and
service worker off, and prints for each load the bytes sent and the time from navigation to
the welcome dialog: when the program showed it and the frame after that, in which it is
painted; then the medians. First so, then as a first visit over a line of 10 Mbit/s with
40 ms latency, with the files sent plain, gzipped and with brotli, rounds interleaved.
Usage: laden.py PAGE_FOLDER [N]"""

import contextlib
import gzip
import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests"))
from seitentest import Chromium, server  # noqa: E402

MESSEN = """
globalThis.messung = {};
const log = console.log;
console.log = function (...args) {
  if (String(args[0]).startsWith("telefongebuehren: gezeigt") && !messung.gezeigt) {
    messung.gezeigt = performance.now();
    requestAnimationFrame(() => requestAnimationFrame(() => { messung.gemalt = performance.now(); }));
  }
  return log.apply(this, args);
};
"""


# A first visit's line: 10 Mbit/s each way, 40 ms latency.
LEITUNG = dict(offline=False, latency=40, downloadThroughput=10e6 / 8,
               uploadThroughput=10e6 / 8)


def laden(b, adresse):
    """One load: the bytes sent and the times to the welcome dialog shown and painted."""
    b.ereignisse.clear()
    b.laden(adresse)
    b.warten(lambda: b.auswerten("globalThis.messung && messung.gemalt"), 120,
             "the welcome dialog")
    m = b.auswerten("messung")
    b.ruhen(0.3)
    bytes_ = sum(e["params"]["encodedDataLength"] for e in b.ereignisse
                 if e["method"] == "Network.loadingFinished")
    return bytes_, m["gezeigt"], m["gemalt"]


def vorbereiten(b):
    b.rufen("Network.enable")
    b.rufen("Network.setCacheDisabled", cacheDisabled=True)
    b.rufen("Network.setBypassServiceWorker", bypass=True)
    b.rufen("Page.addScriptToEvaluateOnNewDocument", source=MESSEN)


def main():
    seite = sys.argv[1]
    anzahl = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    gezeigt, gemalt, gesendet = [], [], []
    with server(seite) as adresse, Chromium() as b:
        vorbereiten(b)
        for n in range(anzahl):
            bytes_, zeigen, malen = laden(b, adresse)
            gezeigt.append(zeigen)
            gemalt.append(malen)
            gesendet.append(bytes_)
            print(f"load {n + 1}: {bytes_} bytes sent, welcome dialog shown after "
                  f"{zeigen:.0f} ms, painted after {malen:.0f} ms")
    roh = gz = br = 0
    for name in sorted(os.listdir(seite)):
        if name.endswith((".br", ".gz")):
            continue
        daten = open(os.path.join(seite, name), "rb").read()
        klein = len(gzip.compress(daten, 9))
        brotli = os.path.getsize(os.path.join(seite, name + ".br")) \
            if os.path.exists(os.path.join(seite, name + ".br")) else klein
        roh += len(daten)
        gz += klein
        br += brotli
        print(f"  {name}: {len(daten)} bytes, {klein} gzipped, {brotli} with brotli")
    print(f"page in all: {roh} bytes, {gz} gzipped ({gz / 1e6:.2f} MB; goal at most 6 MB), "
          f"{br} with brotli ({br / 1e6:.2f} MB; goal at most 3.3 MB)")
    print(f"median of {anzahl} loads: {statistics.median(gesendet):.0f} bytes sent, welcome "
          f"dialog shown after {statistics.median(gezeigt):.0f} ms, painted after "
          f"{statistics.median(gemalt):.0f} ms (goal within 1500 ms)")

    print("== first visit at 10 Mbit/s and 40 ms")
    kodierungen = ("roh", "gzip", "brotli")
    ergebnisse = {k: [] for k in kodierungen}
    with contextlib.ExitStack() as stapel:
        adressen = {k: stapel.enter_context(server(seite, k)) for k in kodierungen}
        b = stapel.enter_context(Chromium())
        vorbereiten(b)
        b.rufen("Network.emulateNetworkConditions", **LEITUNG)
        for runde in range(anzahl):
            for k in kodierungen:
                ergebnisse[k].append(laden(b, adressen[k]))
    for k in kodierungen:
        bytes_ = statistics.median(e[0] for e in ergebnisse[k])
        malen = statistics.median(e[2] for e in ergebnisse[k])
        ziel = " (goal at most 3.2 s)" if k == "brotli" else ""
        print(f"{k}: median of {anzahl}: {bytes_ / 1e6:.2f} MB sent, welcome dialog painted "
              f"after {malen / 1000:.2f} s{ziel}")


if __name__ == "__main__":
    main()
