"""Requests a screen reader may send, with the stopwatch running: text at, before and after the
end of the duration field's text, the caret and past the end for every boundary; inserted text
whose length is larger than the text; presses of Info while a modal dialog is open. Each is
answered in under 0.2 s, the stopwatch's time row goes on changing, the field stays as it was,
and at most one dialog is open. Run by zugang_xvfb.sh on a private accessibility bus; argument:
the program's process id."""

import sys
import time

import pyatspi

from zugang_atspi import (aktion, beschrieben, bis_zum_hauptfenster, fehler, fenster, finden,
                          kinder, pruefen, warte, werktags_region_200)

HOECHSTENS = 0.2
GRENZEN = {
    "Zeichen": pyatspi.TEXT_BOUNDARY_CHAR,
    "Wortanfang": pyatspi.TEXT_BOUNDARY_WORD_START,
    "Wortende": pyatspi.TEXT_BOUNDARY_WORD_END,
    "Satzanfang": pyatspi.TEXT_BOUNDARY_SENTENCE_START,
    "Satzende": pyatspi.TEXT_BOUNDARY_SENTENCE_END,
    "Zeilenanfang": pyatspi.TEXT_BOUNDARY_LINE_START,
    "Zeilenende": pyatspi.TEXT_BOUNDARY_LINE_END,
}
zeiten = []


def gemessen(was, aufruf):
    """Runs `aufruf`, fails when it takes 0.2 s or more, and returns what it returned."""
    beginn = time.monotonic()
    try:
        ergebnis = aufruf()
    except Exception as e:  # a D-Bus time-out: the program did not answer
        ergebnis = e
    dauer = time.monotonic() - beginn
    zeiten.append(dauer)
    pruefen(dauer < HOECHSTENS and not isinstance(ergebnis, Exception),
            f"{was}: {dauer:.3f} s, {ergebnis!r}")
    return ergebnis


def offene(app, rolle, name):
    return [f for f in kinder(app) if f.name == name and f.getRole() == rolle and
            f.getState().contains(pyatspi.STATE_SHOWING)]


def main():
    pid = int(sys.argv[1])
    app, haupt = bis_zum_hauptfenster(pid)
    if not haupt:
        return 1

    # Werktage, Region 200, "1) 9-12 Uhr", 123 minutes.
    feld = werktags_region_200(haupt)
    text = feld.queryText()
    editierbar = feld.queryEditableText()
    editierbar.setTextContents("123")
    pruefen(warte(lambda: text.getText(0, -1) == "123"), "the field does not hold 123")
    aktion(finden(haupt, pyatspi.ROLE_PUSH_BUTTON, "Start"), "press")
    zeit = beschrieben(haupt, "Stoppuhr, Zeit")
    pruefen(warte(lambda: zeit.name.startswith("0 M. ")), f"the stopwatch reads {zeit.name!r}")
    gesehen = {zeit.name}
    text.setCaretOffset(3)

    # The end of the text (3), -1 (the end), -2 (the caret, at the end) and past the end.
    beginn = time.monotonic()
    for offset in (3, -1, -2, 4, 2**31 - 1):
        for gname, grenze in GRENZEN.items():
            for frage in ("getTextAtOffset", "getTextBeforeOffset", "getTextAfterOffset"):
                gemessen(f"{frage}({offset}, {gname})",
                         lambda: getattr(text, frage)(offset, grenze))
            gesehen.add(zeit.name)
        if fehler:
            return 1
    for laenge in (1, 100, 10000, 10**6):
        gemessen(f"insertText(1, '5', {laenge})", lambda: editierbar.insertText(1, "5", laenge))
        inhalt = text.getText(0, -1)
        pruefen(inhalt == "123", f"after insertText of length {laenge} the field holds "
                f"{len(inhalt)} characters: {inhalt[:40]!r}")
        gesehen.add(zeit.name)
    # The stopwatch goes on while the requests are answered: its time row changes.
    while time.monotonic() < beginn + 2.5:
        gesehen.add(zeit.name)
        time.sleep(0.1)
    pruefen(len(gesehen) >= 3, f"the stopwatch showed only {sorted(gesehen)}")

    # Five presses of Info: one Information dialog.
    info = finden(haupt, pyatspi.ROLE_PUSH_BUTTON, "Info")
    for _ in range(5):
        gemessen("press Info", lambda: aktion(info, "press"))
        time.sleep(0.05)
    pruefen(warte(lambda: offene(app, pyatspi.ROLE_DIALOG, "Information")), "Info opens nothing")
    time.sleep(0.5)
    dialoge = offene(app, pyatspi.ROLE_DIALOG, "Information")
    pruefen(len(dialoge) == 1, f"{len(dialoge)} Information dialogs open")
    for d in dialoge:
        aktion(finden(d, pyatspi.ROLE_PUSH_BUTTON), "press")
    pruefen(warte(lambda: not offene(app, pyatspi.ROLE_DIALOG, "Information")),
            "the Information dialog stays open")

    # Info pressed while the question is open: nothing over it.
    aktion(finden(haupt, pyatspi.ROLE_PUSH_BUTTON, "Ende"), "press")
    frage = warte(lambda: fenster(app, pyatspi.ROLE_ALERT, "Telefongebühren") or
                  fenster(app, pyatspi.ROLE_DIALOG, "Telefongebühren"))
    if not pruefen(frage, "Ende asks nothing"):
        return 1
    gemessen("press Info over the question", lambda: aktion(info, "press"))
    time.sleep(0.5)
    pruefen(not offene(app, pyatspi.ROLE_DIALOG, "Information"),
            "Information opened over the question")
    aktion(finden(frage, pyatspi.ROLE_PUSH_BUTTON, "Nein"), "press")
    pruefen(warte(lambda: not (fenster(app, pyatspi.ROLE_ALERT, "Telefongebühren") or
                               fenster(app, pyatspi.ROLE_DIALOG, "Telefongebühren"))),
            "the question stays open")
    time.sleep(0.5)
    pruefen(not offene(app, pyatspi.ROLE_DIALOG, "Information"),
            "Information opened after the question")
    print(f"{len(zeiten)} requests, the slowest answered in {max(zeiten):.3f} s")

    # Qt's bridge asks the field for every offset of the range, one by one, in a loop that does
    # not end at 2^31-1; the request never reaches the program's own code. Last, as the program
    # stays busy after it.
    pyatspi.setTimeout(2000, -1)
    beginn = time.monotonic()
    try:
        text.getRangeExtents(0, 2**31 - 1, pyatspi.DESKTOP_COORDS)
        print(f"getRangeExtents(0, 2^31-1) answered in {time.monotonic() - beginn:.3f} s")
    except Exception:
        print("KNOWN LIMIT: getRangeExtents(0, 2^31-1) loops in Qt's accessibility bridge "
              f"(no answer within {time.monotonic() - beginn:.1f} s)")
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
