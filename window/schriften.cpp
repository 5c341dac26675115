/*
 * Turns a face and a cell height into a font whose ascent plus descent comes close to that height,
 * which QFont cannot be asked for directly. nachZellhoehe keeps a table and calls machen only for
 * a new pair; the dialog font, the controls' font and TFont all go through it.
 */
#include "schriften.h"

#include <QFontMetrics>
#include <QStringList>
#include <map>
#include <utility>

namespace schriften {
namespace {

void ersatzEintragen() {
    static const bool eingetragen = [] {
        QFont::insertSubstitutions("Times New Roman", QStringList() << "Liberation Serif"
                                                                    << "Tinos"
                                                                    << "serif");
        QFont::insertSubstitutions("MS Sans Serif", QStringList() << "Liberation Sans"
                                                                  << "Arimo"
                                                                  << "sans-serif");
        return true;
    }();
    (void)eingetragen;
}

Schrift machen(const QString& name, int zellhoehe) {
    // Before the font is measured, since the substitutes can decide its metrics.
    ersatzEintragen();
    QFont f(name);
    f.setWeight(QFont::Normal);
    f.setStyleStrategy(QFont::PreferDefault);
    int px = std::max(1, zellhoehe);
    f.setPixelSize(px);
    // The cell is ascent plus descent; the em size is what is left after the internal leading.
    int hoehe = QFontMetrics(f).ascent() + QFontMetrics(f).descent();
    // Scales by the measured cell: for a height of 20 that measures 23, px becomes 20 * 20 / 23 =
    // 17.
    if (hoehe > 0) {
        px = std::max(1, px * zellhoehe / hoehe);
    }
    // Corrects rounding a pixel at a time. A cell one pixel short is accepted, and the limit ends
    // a swing between two sizes.
    for (int versuch = 0; versuch < 4; ++versuch) {
        f.setPixelSize(px);
        const QFontMetrics m(f);
        hoehe = m.ascent() + m.descent();
        if (hoehe > zellhoehe && px > 1) {
            --px;
        } else if (hoehe < zellhoehe - 1) {
            ++px;
        } else {
            break;
        }
    }
    const QFontMetrics m(f);
    // The reported cell is never below the height asked for.
    return {f, m.ascent(), std::max(zellhoehe, m.ascent() + m.descent())};
}

} // namespace

const Schrift& nachZellhoehe(const QString& name, int zellhoehe) {
    // Entries are never removed and map nodes do not move, so returned references stay valid.
    static std::map<std::pair<QString, int>, Schrift> gemacht;
    const auto schluessel = std::make_pair(name, zellhoehe);
    auto it = gemacht.find(schluessel);
    if (it == gemacht.end()) {
        it = gemacht.emplace(schluessel, machen(name, zellhoehe)).first;
    }
    return it->second;
}

const Schrift& nachZellhoehe(const char* name, int zellhoehe) {
    return nachZellhoehe(QString::fromUtf8(name), zellhoehe);
}

const Schrift& dialogschrift() {
    return nachZellhoehe("MS Sans Serif", 13);
}

const QFont& bedienschrift() {
    // Controls of a plain window used the system font: a bold sans face about 16 pixels a
    // cell, in which "Werktage v. 27.12-30.12" just fits its 176 pixels.
    static const QFont f = [] {
        QFont s = nachZellhoehe("MS Sans Serif", 15).font;
        s.setWeight(QFont::Bold);
        return s;
    }();
    return f;
}

} // namespace schriften

// `name` is declared before `s`, which reads it here. A height of 0 or less selects 20, but
// `hoehe` keeps the given value so that gleich recognises the same request.
TFont::TFont(const char* face, int height, QObject* eltern)
    : QObject(eltern), name(face ? face : ""), hoehe(height),
      s(schriften::nachZellhoehe(name.c_str(), height > 0 ? height : 20)) {}

bool TFont::gleich(const char* face, int height) const {
    return face && height == hoehe && name == face;
}
