#pragma once

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "vorgaben.h"

// The costs of the tariff tables read back by optical character recognition (tesseract), as a
// person reads them: each cost cut out of the picture as it is shown, its ground made white
// and enlarged smoothly for the reader.
namespace kostenlesen {

// One cost of a table: where it stands in the plain picture and what the tariff gives.
struct Kostenstelle {
    int bild, band, zone, spalte;
    QRect kasten; // in the plain picture's pixels
    QString soll;
};

// The 130 costs of table `nr` (1 to 4) in its bands, zones and duration columns.
inline std::vector<Kostenstelle> stellen(int nr) {
    std::vector<Kostenstelle> alle;
    const auto& t = vorgabe::tafeln()[static_cast<std::size_t>(nr - 1)];
    for (std::size_t b = 0; b < t.baender.size(); ++b) {
        const auto& band = t.baender[b];
        for (int zone = 0; zone < 4; ++zone) {
            const int oben = band.kostenOben + 12 * zone;
            for (std::size_t s = 0; s < 10; ++s) {
                const int links = vorgabe::spalten[s + 1] + 1;
                const int rechts = vorgabe::spalten[s + 2] - 1;
                alle.push_back(
                    {nr, static_cast<int>(b), zone, static_cast<int>(s),
                     QRect(QPoint(links, oben - 2), QPoint(rechts, oben + 9)),
                     QString::fromStdString(vorgabe::kosten(
                         vorgabe::sekunden[s], band.laengen[static_cast<std::size_t>(zone)]))});
            }
        }
    }
    return alle;
}

// The cut-out of `kasten` (plain pixels) from `bild`, a picture of `verhaeltnis` device pixels
// to a pixel whose plain pixel (0, 0) is at device pixel `ursprung`: grey, the ground (the
// colour most of it has) white, the ink black, the blends between in proportion; enlarged
// smoothly so that the digits are about `ziffernhoehe` pixels high, with a white margin.
inline QImage ausschnitt(const QImage& bild, qreal verhaeltnis, QRect kasten, int ziffernhoehe,
                         QPoint ursprung = {}) {
    const QRect geraet =
        QRect(QPoint(static_cast<int>(std::ceil(kasten.left() * verhaeltnis)),
                     static_cast<int>(std::ceil(kasten.top() * verhaeltnis))),
              QPoint(static_cast<int>(std::floor((kasten.right() + 1) * verhaeltnis)) - 1,
                     static_cast<int>(std::floor((kasten.bottom() + 1) * verhaeltnis)) - 1))
            .translated(ursprung);
    const QImage teil = bild.copy(geraet).convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> anzahl;
    for (int y = 0; y < teil.height(); ++y) {
        for (int x = 0; x < teil.width(); ++x) {
            ++anzahl[teil.pixel(x, y)];
        }
    }
    const QRgb grund = std::max_element(anzahl.begin(), anzahl.end(), [](auto a, auto b) {
                           return a.second < b.second;
                       })->first;
    const int hell = std::max({qRed(grund), qGreen(grund), qBlue(grund)});
    QImage grau(teil.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < teil.height(); ++y) {
        for (int x = 0; x < teil.width(); ++x) {
            const QRgb p = teil.pixel(x, y);
            const int v = std::max({qRed(p), qGreen(p), qBlue(p)});
            grau.scanLine(y)[x] =
                static_cast<uchar>(hell > 0 ? std::clamp(v * 255 / hell, 0, 255) : 255);
        }
    }
    const QImage gross = grau.scaled(grau.size() * (ziffernhoehe / (7 * verhaeltnis)),
                                     Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage mitRand(gross.size() + QSize(40, 40), QImage::Format_Grayscale8);
    mitRand.fill(255);
    for (int y = 0; y < gross.height(); ++y) {
        std::copy_n(gross.constScanLine(y), gross.width(), mitRand.scanLine(y + 20) + 20);
    }
    return mitRand;
}

// What tesseract reads on each picture of each list, one line each, the lists read at the same
// time; empty when it cannot run. With TG_OCR_BEHALTEN set the pictures stay in the temporary
// folder for a look.
inline std::vector<QStringList> lies(const std::vector<std::vector<QImage>>& listen,
                                     QString& fehler) {
    QTemporaryDir ordner;
    if (qEnvironmentVariableIsSet("TG_OCR_BEHALTEN")) {
        ordner.setAutoRemove(false);
        qInfo("cut-outs in %s", qPrintable(ordner.path()));
    }
    std::vector<std::unique_ptr<QProcess>> leser;
    for (std::size_t l = 0; l < listen.size(); ++l) {
        QStringList pfade;
        for (std::size_t i = 0; i < listen[l].size(); ++i) {
            const QString pfad = ordner.filePath(QString("%1_%2.png").arg(l).arg(i));
            listen[l][i].save(pfad, "PNG");
            pfade << pfad;
        }
        QFile liste(ordner.filePath(QString("liste%1.txt").arg(l)));
        liste.open(QIODevice::WriteOnly);
        liste.write(pfade.join('\n').toUtf8() + '\n');
        liste.close();
        auto& p = leser.emplace_back(std::make_unique<QProcess>());
        // One thread each: the lists are read side by side.
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert("OMP_THREAD_LIMIT", "1");
        p->setProcessEnvironment(umgebung);
        p->start("tesseract",
                 {liste.fileName(), "stdout", "-l", "eng", "--psm", "7", "--dpi", "300", "-c",
                  "tessedit_char_whitelist=0123456789,", "-c", "page_separator=#\n"});
    }
    std::vector<QStringList> ergebnis;
    for (std::size_t l = 0; l < leser.size(); ++l) {
        QProcess& p = *leser[l];
        if (!p.waitForFinished(300000) || p.exitCode() != 0) {
            fehler =
                "tesseract: " + p.errorString() + " " + QString::fromUtf8(p.readAllStandardError());
            return {};
        }
        QStringList seiten = QString::fromUtf8(p.readAllStandardOutput()).split('#');
        if (!seiten.isEmpty() && seiten.back().trimmed().isEmpty()) {
            seiten.removeLast();
        }
        for (QString& s : seiten) {
            s = s.simplified();
        }
        if (seiten.size() != qsizetype(listen[l].size())) {
            fehler = QString("tesseract gave %1 readings for %2 pictures")
                         .arg(seiten.size())
                         .arg(listen[l].size());
            return {};
        }
        ergebnis.push_back(seiten);
    }
    return ergebnis;
}

// The text of a cost as the tables print it: DM, a comma and two digits of Pfennig.
inline bool betrag(const QString& s) {
    static const QRegularExpression form("^[0-9]+,[0-9][0-9]$");
    return form.match(s).hasMatch();
}

// The enlargements at which a cost is read. What tesseract makes of a small text depends on
// the size it is given, a little at random, so the amount is what most readings agree on.
inline const std::vector<int> ziffernhoehen = {24, 28, 32, 36, 40, 44, 48};

// A reading as an amount: every cost has two digits of Pfennig, so a reading that lost only
// the comma is taken with it before its last two digits (how often the comma itself is read
// is counted apart).
inline QString alsBetrag(const QString& lesung) {
    static const QRegularExpression ziffern("^[0-9]{3,}$");
    if (ziffern.match(lesung).hasMatch()) {
        return lesung.left(lesung.size() - 2) + ',' + lesung.right(2);
    }
    return lesung;
}

// Whether the readings of one cost at the enlargements agree on it: of those that are an
// amount, it is the one read most often, more often than any other. A reading that loses a
// digit counts for nothing; every reading losing one counts as a misread.
inline bool gelesen(const QStringList& lesungen, const QString& soll) {
    std::map<QString, int> stimmen;
    for (const QString& l : lesungen) {
        if (betrag(alsBetrag(l))) {
            ++stimmen[alsBetrag(l)];
        }
    }
    const int dafuer = stimmen[soll];
    return dafuer > 0 && std::all_of(stimmen.begin(), stimmen.end(), [&](const auto& s) {
               return s.first == soll || s.second < dafuer;
           });
}

} // namespace kostenlesen
