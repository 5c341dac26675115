#!/usr/bin/python3
"""Loads the page N times in headless Chromium from a local server, the browser's cache off,
and prints for each load the bytes sent and the time from navigation to the welcome dialog:
when the program showed it and the frame after that, in which it is painted; then the
medians. Usage: laden.py PAGE_FOLDER [N]"""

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


def main():
    seite = sys.argv[1]
    anzahl = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    gezeigt, gemalt, gesendet = [], [], []
    with server(seite) as adresse, Chromium() as b:
        b.rufen("Network.enable")
        b.rufen("Network.setCacheDisabled", cacheDisabled=True)
        b.rufen("Page.addScriptToEvaluateOnNewDocument", source=MESSEN)
        for n in range(anzahl):
            b.ereignisse.clear()
            b.laden(adresse)
            b.warten(lambda: b.auswerten("globalThis.messung && messung.gemalt"), 60,
                     "the welcome dialog")
            m = b.auswerten("messung")
            b.ruhen(0.3)
            bytes_ = sum(e["params"]["encodedDataLength"] for e in b.ereignisse
                         if e["method"] == "Network.loadingFinished")
            gezeigt.append(m["gezeigt"])
            gemalt.append(m["gemalt"])
            gesendet.append(bytes_)
            print(f"load {n + 1}: {bytes_} bytes sent, welcome dialog shown after "
                  f"{m['gezeigt']:.0f} ms, painted after {m['gemalt']:.0f} ms")
    roh = gz = 0
    for name in sorted(os.listdir(seite)):
        daten = open(os.path.join(seite, name), "rb").read()
        klein = len(gzip.compress(daten, 9))
        roh += len(daten)
        gz += klein
        print(f"  {name}: {len(daten)} bytes, {klein} gzipped")
    print(f"page in all: {roh} bytes, {gz} gzipped ({gz / 1e6:.2f} MB; goal at most 6 MB)")
    print(f"median of {anzahl} loads: {statistics.median(gesendet):.0f} bytes sent, welcome "
          f"dialog shown after {statistics.median(gezeigt):.0f} ms, painted after "
          f"{statistics.median(gemalt):.0f} ms (goal within 1500 ms)")


if __name__ == "__main__":
    main()
