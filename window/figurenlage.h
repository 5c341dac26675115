#pragma once

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "figuren.h"
#include "rechenkern.h"
#include "zugang.h"

// The figures of one recalculation laid out in their three rows, the cost and the stopwatch's
// cost and time: what the window paints, reads out and copies, and what it compares with the
// figures of the next recalculation to paint only the rows that changed.
class Figurenlage {
public:
    // A row: its pieces and its box, where the next figures of the row will stand too.
    struct Reihe {
        std::vector<Stueck> stuecke;
        QRect flaeche;
    };
    // What stands at a point: the figures as they read, and whether they are the stopwatch's.
    struct Fund {
        QString text;
        bool stoppuhr = false;
    };
    // What changed from one layout to the next.
    struct Aenderung {
        // The picture if its day type changed, and the whole box of every row whose figures
        // changed together with the old and the new pieces.
        QRegion bereich;
        // The figures of a row changed: it reads differently.
        bool zeilen = false;
    };

    // No figures set yet: nothing is shown.
    Figurenlage() = default;
    // The rows of `a` as `figuren` sets them; the stopwatch's rows stay empty until its first step.
    Figurenlage(Figurensatz& figuren, const Anzeige& a);

    const Anzeige& anzeige() const { return anzeige_; }
    // The cost, then the stopwatch's cost and time.
    const std::array<Reihe, 3>& reihen() const { return reihen_; }

    Aenderung aenderungSeit(const Figurenlage& vorher) const;

    // "16,68 DM", and the stopwatch's "2 M. 5 S., 0,12 DM" (empty while it shows none).
    QString kostenText() const;
    QString stoppuhrText() const;
    // The cost's box, and the stopwatch's two rows' boxes together.
    QRect kostenBereich() const;
    QRect stoppuhrBereich() const;
    // The rows as assistive technology reads them.
    Zugang::Zeilen lesezeilen() const;
    // The figures at `punkt`, the cost's or the stopwatch's; none elsewhere.
    std::optional<Fund> bei(QPoint punkt) const;
    // The piece `text` set with its top left at `ecke`; null when no row holds it.
    const Stueck* stueck(const QString& text, QPoint ecke) const;

private:
    Anzeige anzeige_;
    std::array<Reihe, 3> reihen_;
};
