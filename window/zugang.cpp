#include "zugang.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <utility>

#include "anfragenwaechter.h"
#include "ansage.h"
#include "meldeleiste.h"
#include "meldung.h"
#include "radiogruppe.h"
#include "zugangsfabrik.h"

namespace {

// The names of the radio groups, in the order the window makes them.
const char* const gruppennamen[] = {"Tagesart", "Zone"};

} // namespace

Zugang::Zugang(QWidget* fenster, std::function<Zeilen()> lesen)
    : fenster(fenster), lesen(std::move(lesen)) {
    // Once for the program, before the window's controls are made and asked for.
    static bool eingerichtet = false;
    if (!std::exchange(eingerichtet, true)) {
        QAccessible::installFactory(zugangsfabrik);
#ifdef TG_MIT_ATSPI
        anfragenwaechterEinsetzen();
#endif
    }
}

QWidget* Zugang::neueGruppe() {
    const auto n = gruppen.size();
    gruppen.push_back(new Radiogruppe(n < std::size(gruppennamen) ? gruppennamen[n] : "", fenster));
    return gruppen.back();
}

void Zugang::aufbauen(QLineEdit* feld) {
    // The buttons were placed in the window's coordinates; the panel takes the rectangle
    // around them and they keep their place on screen.
    for (Radiogruppe* g : gruppen) {
        QRect rahmen;
        const auto knoepfe = g->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (const QWidget* k : knoepfe) {
            rahmen |= k->geometry();
        }
        g->setGeometry(rahmen);
        for (QWidget* k : knoepfe) {
            k->move(k->pos() - rahmen.topLeft());
        }
    }
    kostenzeile = new Lesezeile("Kosten", fenster);
    stoppuhrKostenzeile = new Lesezeile("Stoppuhr, Kosten", fenster);
    stoppuhrZeitzeile = new Lesezeile("Stoppuhr, Zeit", fenster);
    vormerken();
    ansage_ = new Ansage(new Meldeleiste(fenster));
    feld->installEventFilter(this);
    fenster->installEventFilter(this);
}

void Zugang::sagen(const QString& text, bool aufheben) {
    // Not while a dialog or another program is in front, such as the welcome dialog before the
    // window shows; what must not be lost waits until the window is active again.
    if (ansage_ && fenster->isActiveWindow()) {
        ansage_->sagen(text);
    } else if (aufheben) {
        wartend.append(text);
    }
}

void Zugang::wartendeSagen() {
    if (ansage_ && fenster->isActiveWindow() && !wartend.isEmpty()) {
        // One message: a screen reader reads the notification's name once it comes to it.
        ansage_->sagen(wartend.join(". "));
        wartend.clear();
    }
}

void Zugang::vormerken() {
    if (!kostenzeile || std::exchange(vorgemerkt, true)) {
        return;
    }
    QMetaObject::invokeMethod(
        this, [this] { lesezeilenSetzen(); }, Qt::QueuedConnection);
}

void Zugang::lesezeilenSetzen() {
    vorgemerkt = false;
    const Zeilen z = lesen();
    // The cost is announced when it changes, and not again while it stays.
    if (kostenzeile->belegen(z.kosten.text, z.kosten.rechteck) && z.kosten.text != gesagteKosten) {
        gesagteKosten = z.kosten.text;
        sagen(gesagteKosten);
    }
    stoppuhrKostenzeile->belegen(z.stoppuhrKosten.text, z.stoppuhrKosten.rechteck);
    stoppuhrZeitzeile->belegen(z.stoppuhrZeit.text, z.stoppuhrZeit.rechteck);
}

void Zugang::stoppuhrGestartet() {
    gesagteDauer = -1;
    sagen("Stoppuhr gestartet", true);
}

void Zugang::stoppuhrAngehalten(const QString& stand) {
    sagen(stand.isEmpty() ? QString("Stoppuhr angehalten") : "Stoppuhr angehalten bei " + stand,
          true);
}

void Zugang::dauerErreicht(int minuten) {
    // Each limit once; a duration raised during the run is another limit.
    if (minuten != gesagteDauer) {
        gesagteDauer = minuten;
        const QString text =
            QString(minuten == 1 ? "Dauer von %1 Minute erreicht" : "Dauer von %1 Minuten erreicht")
                .arg(minuten);
        if (!fenster->isActiveWindow()) {
            desktopMeldung(text);
        }
        sagen(text, true);
    }
}

bool Zugang::eventFilter(QObject* o, QEvent* e) {
    if (o == fenster && e->type() == QEvent::WindowActivate && !wartend.isEmpty()) {
        // After the window's focus has been reported, which a screen reader speaks first.
        QMetaObject::invokeMethod(
            this, [this] { wartendeSagen(); }, Qt::QueuedConnection);
    }
    // Tabbing into the field selects its text at once, and Qt reports that caret move before
    // the focus: a screen reader takes the move for the focus change and says nothing, not even
    // the label. Reporting the focus once more first does not help: Orca drops the earlier of
    // two equal reports. The field gets the focus as by any other means and selects its text
    // after the focus has been reported.
    auto* feld = qobject_cast<QLineEdit*>(o);
    if (feld && e->type() == QEvent::FocusIn) {
        const auto grund = static_cast<QFocusEvent*>(e)->reason();
        if ((grund == Qt::TabFocusReason || grund == Qt::BacktabFocusReason ||
             grund == Qt::ShortcutFocusReason) &&
            feld->inputMask().isEmpty() && !feld->hasSelectedText()) {
            QFocusEvent ohneAuswahl(QEvent::FocusIn, Qt::OtherFocusReason);
            QCoreApplication::sendEvent(feld, &ohneAuswahl);
            // Typing that came first stands as typed.
            QMetaObject::invokeMethod(
                feld,
                [feld, text = feld->text()] {
                    if (feld->hasFocus() && !feld->hasSelectedText() && feld->text() == text) {
                        feld->selectAll();
                    }
                },
                Qt::QueuedConnection);
            return true;
        }
    }
    return QObject::eventFilter(o, e);
}
