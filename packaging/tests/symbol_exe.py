#!/usr/bin/env python3
"""The program's .exe carries the generator's icon: every image of the ICO file is one of the
.exe's icon resources, byte for byte, and the .exe has an icon group with as many entries.
Usage: symbol_exe.py PROGRAM.exe PROGRAMM.ico"""
import struct
import sys


def ico_bilder(daten):
    reserviert, art, anzahl = struct.unpack_from("<HHH", daten, 0)
    assert reserviert == 0 and art == 1 and anzahl > 0, "not an icon file"
    bilder = []
    for i in range(anzahl):
        groesse, versatz = struct.unpack_from("<II", daten, 6 + 16 * i + 8)
        bilder.append(daten[versatz:versatz + groesse])
    return bilder


def ressourcen(exe):
    """The .exe's resources as {type: [data, ...]}, from the PE resource directory."""
    pe = struct.unpack_from("<I", exe, 0x3C)[0]
    assert exe[pe:pe + 4] == b"PE\0\0", "not a PE file"
    abschnitte, = struct.unpack_from("<H", exe, pe + 6)
    optional, = struct.unpack_from("<H", exe, pe + 20)
    kopf = pe + 24
    assert struct.unpack_from("<H", exe, kopf)[0] == 0x20B, "not a 64-bit PE file"
    rva, _ = struct.unpack_from("<II", exe, kopf + 112 + 2 * 8)  # the resource directory
    assert rva, "no resources"
    tabelle = kopf + optional

    def datei(adresse):
        for i in range(abschnitte):
            _, vgroesse, vadresse, rgroesse, radresse = struct.unpack_from(
                "<8sIIII", exe, tabelle + 40 * i)
            if vadresse <= adresse < vadresse + max(vgroesse, rgroesse):
                return adresse - vadresse + radresse
        raise AssertionError("address outside the sections")

    basis = datei(rva)

    def eintraege(versatz):
        benannt, nummeriert = struct.unpack_from("<HH", exe, basis + versatz + 12)
        for i in range(benannt + nummeriert):
            name, ziel = struct.unpack_from("<II", exe, basis + versatz + 16 + 8 * i)
            yield name, ziel

    def blaetter(ziel):
        if ziel & 0x80000000:
            for _, unter in eintraege(ziel & 0x7FFFFFFF):
                yield from blaetter(unter)
        else:
            drva, dgroesse = struct.unpack_from("<II", exe, basis + ziel)
            anfang = datei(drva)
            yield exe[anfang:anfang + dgroesse]

    gefunden = {}
    for art, ziel in eintraege(0):
        gefunden[art] = list(blaetter(ziel))
    return gefunden


def main():
    exe = open(sys.argv[1], "rb").read()
    bilder = ico_bilder(open(sys.argv[2], "rb").read())
    res = ressourcen(exe)
    symbole = res.get(3, [])  # RT_ICON
    gruppen = res.get(14, [])  # RT_GROUP_ICON
    fehlend = [i for i, b in enumerate(bilder) if b not in symbole]
    if fehlend:
        sys.exit(f"FAIL: images {fehlend} of the icon file are not icon resources of the .exe")
    if not any(struct.unpack_from("<H", g, 4)[0] == len(bilder) for g in gruppen):
        sys.exit(f"FAIL: no icon group of {len(bilder)} images in the .exe")
    print(f"PASS: {len(bilder)} images of the icon in the .exe")


main()
