/*
 * Reads the three faces from their files and keeps, for each, the height of its capitals and the
 * outlines of the characters that `zeichenVon` names. Both are in the same units, so users can
 * scale one by the other.
 */
#include "schriftdateien.h"

#include <QRawFont>

namespace bilder {

namespace {

// Outlines are taken at this many pixels to the em and scaled from there.
constexpr qreal referenzgroesse = 1000;

const char* datei(Stil stil) {
    switch (stil) {
    case Stil::antiqua:
        return TG_SCHRIFT_ANTIQUA;
    case Stil::fett:
        return TG_SCHRIFT_FETT;
    case Stil::grotesk:
        break;
    }
    return TG_SCHRIFT_GROTESK;
}

} // namespace

Umrisse umrisseAusDateien(QString& fehler) {
    Umrisse u;
    fehler.clear();
    for (Stil stil : {Stil::grotesk, Stil::antiqua, Stil::fett}) {
        QRawFont f;
        f.loadFromFile(QString::fromUtf8(datei(stil)), referenzgroesse, QFont::PreferNoHinting);
        if (!f.isValid() || f.capHeight() <= 0) {
            fehler += QString("cannot load the face %1\n").arg(datei(stil));
            // The loop goes on, so `fehler` names every face that failed.
            continue;
        }
        Umrisse::Schnitt& s = u.schnitt(stil);
        s.versalhoehe = static_cast<float>(f.capHeight());
        for (unsigned char zeichen : zeichenVon(stil)) {
            const QList<quint32> index = f.glyphIndexesForString(QString(QChar(unicode(zeichen))));
            // Index 0 stands for a missing glyph; the character gets no entry, and `fehler` does
            // not mention it.
            if (index.isEmpty() || index.front() == 0) {
                continue;
            }
            // The detour through the number list leaves the path as it can be rebuilt from the
            // embedded numbers.
            s.glyphen[zeichen] = ausFlach(flach(f.pathForGlyph(index.front())));
        }
    }
    return u;
}

} // namespace bilder
