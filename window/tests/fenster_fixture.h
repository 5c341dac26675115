#pragma once

#include <QAccessible>
#include <QApplication>
#include <QBackingStore>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <map>
#include <memory>

#include "anordnung.h"
#include "figuren.h"
#include "glyphenleser.h"
#include "ressourcen.h"
#include "tarifbild.h"
#include "tdrawwindow.h"
#include "tframewindow.h"
#include "tstatic.h"

// The program's window on a clock of the test's own, in milliseconds: it stands still unless
// the test moves it, so the stopwatch shows exactly what the test sets.
class Uhrfenster : public TDrawWindow {
public:
    explicit Uhrfenster(Vorlagensuche vorlagen = nullptr) : TDrawWindow(nullptr, vorlagen) {
        // After the window's own Start, which read the clock.
        for (auto* knopf : findChildren<QAbstractButton*>()) {
            if (knopf->text() == "Start") {
                QObject::connect(knopf, &QAbstractButton::clicked, [this] { beginn = jetzt; });
            }
        }
    }
    std::int64_t jetzt = 7'000'000'005;
    // The clock's reading at the last Start.
    std::int64_t beginn = jetzt;
    // How often the window read the clock: once for each recalculation while the stopwatch
    // stands.
    mutable int uhrGelesen = 0;
    // How often the window asked the core for a recalculation.
    int kernGerufen = 0;

protected:
    std::int64_t millisekunden() const override {
        ++uhrGelesen;
        return jetzt;
    }
    Anzeige kernBerechnung(const Eingaben& e) override {
        ++kernGerufen;
        return TDrawWindow::kernBerechnung(e);
    }
};

// Controls as a user and a screen reader find them: by what assistive technology reads out,
// a button's text, the field's and the list's name from the label beside them.

// What a screen reader reads out as the name of `w`.
inline QString vorgelesen(QWidget* w) {
    QAccessibleInterface* i = w ? QAccessible::queryAccessibleInterface(w) : nullptr;
    return i ? i->text(QAccessible::Name) : QString();
}

// The control in `fenster` that a user operates under the name `name`: a button, a radio
// button, the field or the list, never a label, which takes no input. The test ends when
// there is none or more than one.
inline QWidget* bedienelement(const QWidget* fenster, const QString& name) {
    QWidget* gefunden = nullptr;
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (w->focusPolicy() != Qt::NoFocus && w->window() == fenster->window() &&
            vorgelesen(w) == name) {
            if (gefunden) {
                qFatal("two controls named \"%s\"", qPrintable(name));
            }
            gefunden = w;
        }
    }
    if (!gefunden) {
        qFatal("no control named \"%s\"", qPrintable(name));
    }
    return gefunden;
}

// The program's window in a frame on screen, as the application makes it; with the
// application's dialog templates in `vorlagen`, the welcome dialog opens first.
struct Fensteraufbau {
    TFrameWindow* rahmen = nullptr;
    Uhrfenster* fenster = nullptr;
    std::unique_ptr<TFrameWindow> besitz;

    explicit Fensteraufbau(Vorlagensuche vorlagen = nullptr) {
        fenster = new Uhrfenster(vorlagen);
        rahmen = new TFrameWindow(nullptr, "Test", fenster);
        besitz.reset(rahmen);
        rahmen->show();
        QVERIFY(QTest::qWaitForWindowExposed(rahmen));
        QCoreApplication::processEvents();
    }

    // The button, radio button included, whose text is `text`.
    QAbstractButton* knopf(const QString& text) const {
        for (auto* k : fenster->findChildren<QAbstractButton*>()) {
            if (k->text() == text) {
                return k;
            }
        }
        return nullptr;
    }
    // A click where a user clicks it: on a radio button's mark, elsewhere in the middle.
    void klick(const QString& text) const {
        QAbstractButton* k = knopf(text);
        QVERIFY2(k, qPrintable(text));
        const bool radio = qobject_cast<QRadioButton*>(k);
        QTest::mouseClick(k, Qt::LeftButton, {},
                          radio ? QPoint(8, k->height() / 2) : k->rect().center());
    }
    // The control of a row of the table of positions, found as a user sees it: a button or a
    // label by its text, the field and the list through the label that names them.
    QWidget* zuZeile(const anordnung::Steuerelement& s) const {
        const auto beschriftung = [this](const char* text) -> QWidget* {
            for (auto* t : fenster->findChildren<TStatic*>()) {
                if (t->text() == QString::fromUtf8(text)) {
                    return t;
                }
            }
            return nullptr;
        };
        switch (s.art) {
        case anordnung::Art::Knopf:
        case anordnung::Art::Radio:
            return knopf(QString::fromUtf8(s.text));
        case anordnung::Art::Text:
            return beschriftung(s.text);
        default:
            QWidget* b = beschriftung(anordnung::steuerelemente[s.beschriftung - 1].text);
            return b ? static_cast<TStatic*>(b)->buddy() : nullptr;
        }
    }
    // The control a user operates under the name `name` ("Region 200", "Dauer in Minuten").
    QWidget* steuer(const QString& name) const { return bedienelement(fenster, name); }
    // Checked, as far as the radio button of that name goes.
    bool gewaehlt(const QString& name) const { return knopf(name)->isChecked(); }
    // The window's timer, which wakes it for the stopwatch's next second.
    const QTimer& wecker() const {
        auto* t = fenster->findChild<QTimer*>("wecker", Qt::FindDirectChildrenOnly);
        if (!t) {
            qFatal("the window has no timer");
        }
        return *t;
    }
    // The duration field and the list of time windows, the window's only ones.
    QLineEdit* feld() const { return fenster->findChild<QLineEdit*>(); }
    QListWidget* liste() const { return fenster->findChild<QListWidget*>(); }
    // Werktage, "1) 9-12 Uhr", the zone `zone` and the duration `minuten`.
    void anfrage(const QString& zone, const QString& minuten) const {
        klick("Werktage");
        liste()->setCurrentRow(0);
        klick(zone);
        feld()->setText(minuten);
    }
    // The clock `sekunden` after the last Start, and the timer's step there.
    void gelaufen(long sekunden) const {
        fenster->jetzt = fenster->beginn + std::int64_t{sekunden} * 1000;
        fenster->EvTimer(1);
    }

    // The window's pixels as they stand on screen, in its frame's backing store, at the
    // device's pixel ratio: only what the window repainted is new there. With `malen`, what
    // was asked to be painted is painted first, as the next frame does.
    QImage schirm(bool malen = true) const {
        if (malen) {
            QCoreApplication::processEvents();
        }
        QPaintDevice* d = rahmen->backingStore()->paintDevice();
        if (!d || d->devType() != QInternal::Image) {
            return {};
        }
        const auto* b = static_cast<const QImage*>(d);
        const qreal v = b->devicePixelRatio();
        const QPoint ecke = fenster->mapTo(rahmen, QPoint(0, 0));
        QImage bild =
            b->copy(QRect(QPoint(qRound(ecke.x() * v), qRound(ecke.y() * v)),
                          QSize(qRound(fenster->width() * v), qRound(fenster->height() * v))))
                .convertToFormat(QImage::Format_RGB32);
        bild.setDevicePixelRatio(v);
        return bild;
    }
    // The window painted whole, from its state.
    QImage neuGemalt() const {
        return fenster->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    static const schriften::Schrift& figurenschrift() {
        return schriften::nachZellhoehe(figurenSchrift, figurenGroesse);
    }
    // The box of a row of figures, as far as it lies in the window.
    QRect kasten(const anordnung::Zeile& zeile) const {
        return Figurensatz(figurenschrift()).zeilenflaeche(zeile) & fenster->rect();
    }
    const Glyphenleser& leser(qreal verhaeltnis) const {
        auto& l = leserJeVerhaeltnis[verhaeltnis];
        if (!l) {
            l = std::make_unique<Glyphenleser>(figurenschrift(), verhaeltnis);
        }
        return *l;
    }
    // The figures in the logical rectangle `r` of `bild`, read from its pixels.
    Glyphenleser::Gelesen lesen(const QImage& bild, QRect r) const {
        return leser(bild.devicePixelRatio()).lesen(bild, r);
    }
    // A row as it reads on screen.
    QString text(const anordnung::Zeile& zeile) const {
        return lesen(schirm(), kasten(zeile)).text;
    }

    // True when the rectangle of `bild`, in its own pixels, shows tariff table `nr` as the
    // window places it, drawn for the image's pixel ratio.
    static bool zeigtBild(const QImage& bild, int nr, QRect r) {
        const QImage vorlage =
            tarifbild(nr, bild.devicePixelRatio()).convertToFormat(QImage::Format_RGB32);
        const QPoint versatz = -anordnung::bildEcke * bild.devicePixelRatio();
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                if (bild.pixel(x, y) != vorlage.pixel(x + versatz.x(), y + versatz.y())) {
                    return false;
                }
            }
        }
        return true;
    }
    // True when some pixel of the logical rectangle `r` of `bild` is not white.
    static bool bemalt(const QImage& bild, QRect r) {
        const QImage teil = ausschnitt(bild, r);
        for (int y = 0; y < teil.height(); ++y) {
            for (int x = 0; x < teil.width(); ++x) {
                if (teil.pixel(x, y) != qRgb(255, 255, 255)) {
                    return true;
                }
            }
        }
        return false;
    }
    // The part of `bild` in the logical rectangle `r`.
    static QImage ausschnitt(const QImage& bild, QRect r) {
        const qreal v = bild.devicePixelRatio();
        return bild.copy(QRect(QPoint(qRound(r.x() * v), qRound(r.y() * v)),
                               QSize(qRound(r.width() * v), qRound(r.height() * v))));
    }

private:
    mutable std::map<qreal, std::unique_ptr<Glyphenleser>> leserJeVerhaeltnis;
};

// Runs `waehrend` as soon as a modal window is open, then answers it with `antwort`.
inline void beimNaechstenModalen(std::function<void(QWidget*)> waehrend) {
    auto* suche = new QTimer;
    suche->setInterval(5);
    QObject::connect(suche, &QTimer::timeout, [suche, waehrend] {
        if (QWidget* m = QApplication::activeModalWidget()) {
            suche->stop();
            suche->deleteLater();
            waehrend(m);
        }
    });
    suche->start();
}
