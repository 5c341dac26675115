#pragma once

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cmath>
#include <vector>

#include "schriften.h"

// Reads a row of painted text back from the pixels alone: glyph by glyph from the left, each
// compared with the glyphs the same face draws at the same pixel ratio, at every quarter of a
// device pixel. What matches no glyph reads as '?'.
class Glyphenleser {
public:
    struct Zeichen {
        QChar c;
        qreal x; // where the glyph's pen position was, in device pixels
    };
    struct Gelesen {
        QString text; // with a blank wherever the gap is wider than a thin space
        std::vector<Zeichen> zeichen;
        int inkLinks = -1, inkRechts = -1; // the ink's extent in device pixels, -1 for none
    };

    Glyphenleser(const schriften::Schrift& schrift, qreal verhaeltnis,
                 const QString& alphabet = "0123456789,.DMS")
        : schrift(schrift), verhaeltnis(verhaeltnis), metrik(schrift.font) {
        for (QChar c : alphabet) {
            for (int phase = 0; phase < 4; ++phase) {
                vorlagen.push_back(vorlage(c, phase));
            }
        }
    }

    qreal vorschub(QChar c) const { return metrik.horizontalAdvance(c) * verhaeltnis; }

    // The row of `bild` in the logical rectangle `bereich`, one text cell high.
    Gelesen lesen(const QImage& bild, QRect bereich) const {
        const QRect geraet =
            QRect(QPoint(qRound(bereich.left() * verhaeltnis), qRound(bereich.top() * verhaeltnis)),
                  QSize(qRound(bereich.width() * verhaeltnis),
                        qRound(bereich.height() * verhaeltnis)))
                .intersected(bild.rect());
        Feld d(geraet.width(), geraet.height());
        for (int y = 0; y < d.h; ++y) {
            for (int x = 0; x < d.w; ++x) {
                d.at(x, y) = 255 - qGray(bild.pixel(geraet.left() + x, geraet.top() + y));
            }
        }
        Gelesen g;
        for (int x = 0; x < d.w; ++x) {
            if (d.spalteMax(x) > 0) {
                g.inkLinks = g.inkLinks < 0 ? geraet.left() + x : g.inkLinks;
                g.inkRechts = geraet.left() + x;
            }
        }
        for (int spalte = 0; spalte < d.w;) {
            if (d.spalteMax(spalte) <= stark) {
                ++spalte;
                continue;
            }
            // The largest glyph that matches here, at the phase it matches best.
            const Vorlage* beste = nullptr;
            int besteLinks = 0;
            long besteAbweichung = 0;
            for (const auto& v : vorlagen) {
                for (int schub = -1; schub <= 1; ++schub) {
                    const int links = spalte - v.ersteStarke + schub;
                    const long ab = abweichung(d, v, links);
                    if (ab * 5 >= v.masse) {
                        continue;
                    }
                    const bool groesser = !beste || (v.c != beste->c && v.masse > beste->masse);
                    const bool genauer = beste && v.c == beste->c && ab < besteAbweichung;
                    if (groesser || genauer) {
                        beste = &v;
                        besteLinks = links;
                        besteAbweichung = ab;
                    }
                }
            }
            if (!beste) {
                g.zeichen.push_back({'?', static_cast<qreal>(geraet.left() + spalte)});
                for (int y = 0; y < d.h; ++y) {
                    d.at(spalte, y) = 0;
                }
                continue;
            }
            for (int y = 0; y < beste->feld.h; ++y) {
                for (int x = 0; x < beste->feld.w; ++x) {
                    if (beste->feld.at(x, y) > 0 && d.innen(besteLinks + x, beste->oben + y)) {
                        d.at(besteLinks + x, beste->oben + y) = 0;
                    }
                }
            }
            g.zeichen.push_back({beste->c, geraet.left() + besteLinks - beste->versatz});
        }
        std::sort(g.zeichen.begin(), g.zeichen.end(),
                  [](const Zeichen& a, const Zeichen& b) { return a.x < b.x; });
        for (std::size_t i = 0; i < g.zeichen.size(); ++i) {
            if (i > 0) {
                const Zeichen& vorher = g.zeichen[i - 1];
                if (g.zeichen[i].x - (vorher.x + vorschub(vorher.c)) > 2.0 * verhaeltnis) {
                    g.text += ' ';
                }
            }
            g.text += g.zeichen[i].c;
        }
        return g;
    }

private:
    // Darkness 0 (white) to 255 (black).
    struct Feld {
        int w = 0, h = 0;
        std::vector<int> werte;
        Feld(int w, int h) : w(w), h(h), werte(static_cast<std::size_t>(w * h), 0) {}
        bool innen(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
        int& at(int x, int y) { return werte[static_cast<std::size_t>(y * w + x)]; }
        int at(int x, int y) const {
            return innen(x, y) ? werte[static_cast<std::size_t>(y * w + x)] : 0;
        }
        int spalteMax(int x) const {
            int m = 0;
            for (int y = 0; y < h; ++y) {
                m = std::max(m, at(x, y));
            }
            return m;
        }
    };
    struct Vorlage {
        QChar c;
        Feld feld{0, 0};   // the ink's bounding box
        int oben = 0;      // its top row within the cell
        qreal versatz = 0; // its left column less the pen position, in device pixels
        int ersteStarke = 0;
        long masse = 0;
    };

    // A pixel counts as ink of a glyph from this darkness on.
    static constexpr int stark = 90;

    Vorlage vorlage(QChar c, int phase) const {
        const int rand = 4;
        const QSize logisch(rand * 2 + qCeil(metrik.horizontalAdvance(c)) + 4, schrift.zellhoehe);
        QImage b(logisch * verhaeltnis, QImage::Format_RGB32);
        b.setDevicePixelRatio(verhaeltnis);
        b.fill(Qt::white);
        const qreal stift = rand + phase / (4.0 * verhaeltnis);
        {
            QPainter p(&b);
            p.setFont(schrift.font);
            p.setPen(Qt::black);
            p.drawText(QPointF(stift, schrift.oberlaenge), QString(c));
        }
        int x0 = b.width(), x1 = -1, y0 = b.height(), y1 = -1;
        for (int y = 0; y < b.height(); ++y) {
            for (int x = 0; x < b.width(); ++x) {
                if (qGray(b.pixel(x, y)) < 255) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
            }
        }
        Vorlage v;
        v.c = c;
        if (x1 < 0) {
            return v;
        }
        v.feld = Feld(x1 - x0 + 1, y1 - y0 + 1);
        v.oben = y0;
        v.versatz = x0 - stift * verhaeltnis;
        for (int y = 0; y < v.feld.h; ++y) {
            for (int x = 0; x < v.feld.w; ++x) {
                v.feld.at(x, y) = 255 - qGray(b.pixel(x0 + x, y0 + y));
                v.masse += v.feld.at(x, y);
            }
        }
        while (v.ersteStarke < v.feld.w && v.feld.spalteMax(v.ersteStarke) <= stark) {
            ++v.ersteStarke;
        }
        return v;
    }

    // How far the pixels differ from the glyph standing with its ink's left column at
    // `links`; a glyph matches when this stays below a fifth of its ink.
    static long abweichung(const Feld& d, const Vorlage& v, int links) {
        if (v.masse == 0) {
            return 1;
        }
        long summe = 0;
        for (int y = 0; y < v.feld.h; ++y) {
            for (int x = 0; x < v.feld.w; ++x) {
                summe += std::abs(d.at(links + x, v.oben + y) - v.feld.at(x, y));
            }
        }
        return summe;
    }

    const schriften::Schrift& schrift;
    qreal verhaeltnis;
    QFontMetricsF metrik;
    std::vector<Vorlage> vorlagen;
};
