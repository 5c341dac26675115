/*
 * Lays out one set of figures in three rows and answers questions about them from that layout. The
 * constructor fills the rows through `Figurensatz`, and `aenderungSeit` compares the underlying
 * values with an earlier layout to find the region to repaint. Texts for reading and copying come
 * from the same values, while hit tests use the row boxes.
 */
#include "figurenlage.h"

#include <utility>

namespace {

// Indices into `reihen_`; the constructor's initialiser and the flags in `aenderungSeit` keep this
// same order.
enum { kosten, stoppuhrKosten, stoppuhrZeit };

QString alsText(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

Figurenlage::Figurenlage(Figurensatz& figuren, const Anzeige& a)
    : anzeige_(a), reihen_{{{figuren.geld(a.kosten, anordnung::kosten),
                             figuren.zeilenflaeche(anordnung::kosten)},
                            {{}, figuren.zeilenflaeche(anordnung::stoppuhrKosten)},
                            {{}, figuren.zeilenflaeche(anordnung::stoppuhrZeit)}}} {
    // Without stopwatch figures both rows still have their boxes but hold no pieces.
    if (a.stoppuhr) {
        reihen_[stoppuhrKosten].stuecke = figuren.geld(a.stoppuhrKosten, anordnung::stoppuhrKosten);
        reihen_[stoppuhrZeit].stuecke = figuren.zeit(a.minuten, a.sekunden);
    }
}

// Called on the newer layout. If only the seconds go from 5 to 6, the flags are false, false,
// true: only the time row enters the region and `zeilen` becomes true.
Figurenlage::Aenderung Figurenlage::aenderungSeit(const Figurenlage& vorher) const {
    const Anzeige& v = vorher.anzeige_;
    const Anzeige& j = anzeige_;
    const std::array<bool, 3> geaendert = {
        v.kosten != j.kosten,
        v.stoppuhr != j.stoppuhr || v.stoppuhrKosten != j.stoppuhrKosten,
        v.stoppuhr != j.stoppuhr || v.minuten != j.minuten || v.sekunden != j.sekunden,
    };
    Aenderung a;
    // A new picture alone leaves `zeilen` false, since no row reads differently.
    if (v.bild != j.bild) {
        a.bereich += QRect(anordnung::bildEcke, anordnung::bildGroesse);
    }
    for (std::size_t i = 0; i < reihen_.size(); ++i) {
        if (geaendert[i]) {
            // What stood there goes too, also where a wider figure reached past the box.
            a.bereich += reihen_[i]
                             .flaeche.united(Figurensatz::umriss(vorher.reihen_[i].stuecke))
                             .united(Figurensatz::umriss(reihen_[i].stuecke));
            a.zeilen = true;
        }
    }
    return a;
}

QString Figurenlage::kostenText() const {
    return alsText(geldanzeige::text(anzeige_.kosten));
}

QString Figurenlage::stoppuhrText() const {
    // The `::` reaches the free function, which this member of the same name would otherwise hide.
    return anzeige_.stoppuhr ? alsText(::stoppuhrText(anzeige_)) : QString();
}

QRect Figurenlage::kostenBereich() const {
    return reihen_[kosten].flaeche;
}

QRect Figurenlage::stoppuhrBereich() const {
    return reihen_[stoppuhrKosten].flaeche | reihen_[stoppuhrZeit].flaeche;
}

Zugang::Zeilen Figurenlage::lesezeilen() const {
    const auto zeile = [this](int reihe, QString text) {
        // Bounds the pieces as set, not the row's whole box.
        return Zugang::Zeile{std::move(text), Figurensatz::umriss(reihen_[reihe].stuecke)};
    };
    Zugang::Zeilen z;
    z.kosten = zeile(kosten, kostenText());
    if (anzeige_.stoppuhr) {
        z.stoppuhrKosten =
            zeile(stoppuhrKosten, alsText(geldanzeige::text(anzeige_.stoppuhrKosten)));
        z.stoppuhrZeit = zeile(stoppuhrZeit, alsText(zeitText(anzeige_)));
    }
    return z;
}

// The whole box counts, blank parts included, and so does any gap between the stopwatch's two rows
// because their boxes are united. A default-made layout has null boxes and finds nothing.
std::optional<Figurenlage::Fund> Figurenlage::bei(QPoint punkt) const {
    if (kostenBereich().contains(punkt)) {
        return Fund{kostenText(), false};
    }
    if (anzeige_.stoppuhr && stoppuhrBereich().contains(punkt)) {
        return Fund{stoppuhrText(), true};
    }
    return std::nullopt;
}

// Text and corner must both match exactly. The pointer leads into this layout's own rows, so it
// must not be used after the layout is replaced or destroyed.
const Stueck* Figurenlage::stueck(const QString& text, QPoint ecke) const {
    for (const Reihe& r : reihen_) {
        for (const Stueck& s : r.stuecke) {
            if (s.zelle.topLeft() == ecke && s.text == text) {
                return &s;
            }
        }
    }
    return nullptr;
}
