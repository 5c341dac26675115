#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>

#include "dialogvorlage.h"
#include "figurenlage.h"
#include "rechenkern.h"
#include "schliessfrage.h"
#include "stoppuhrknoepfe.h"
#include "tdialog.h"
#include "tbutton.h"
#include "tedit.h"
#include "tlistbox.h"
#include "uhr.h"
#include "zeichnung.h"
#include "zugang.h"

class QPainter;
class Tastatur;

// The program's window, the client of the frame: the 22 controls, the tariff table pictures and
// the figures, painted from the calculation's values. It recalculates when an input changes
// and, while the stopwatch runs, when the clock's whole second changes; then only the rows
// whose figures changed are painted again. Its handlers carry the program's names.
class TDrawWindow : public QWidget {
    Q_OBJECT

public:
    // Makes the 22 controls, then runs the welcome dialog (resource 3 of `vorlagen`, if any).
    explicit TDrawWindow(QWidget* parent, Vorlagensuche vorlagen = nullptr);
    ~TDrawWindow() override;

    bool CanClose() { return schliessfrage.erlaubt(); }

    // A command that changes an input is one action: one reading of the clock, one
    // recalculation. The frame asks CanClose, as when the window manager closes it.
    void CmMenu() { window()->close(); }
    void CmB1() { tagesart(1); }
    void CmB2() { tagesart(2); }
    void CmB3() { tagesart(3); }
    void CmB4() { tagesart(4); }
    void Zone1() { zone(1); }
    void Zone2() { zone(2); }
    void Zone3() { zone(3); }
    void Zone4() { zone(4); }
    void CmMinus() { schritt(-1); }
    void CmPlus() { schritt(1); }
    void CmInformation() { infoZeigen(1); }
    void CmBegriffe() { infoZeigen(4); }
    void CmStart();
    void CmStop();
    void EvTimer(unsigned id);
    // The program's tick: one recalculation at the clock's reading now, what changed painted,
    // the field emptied or the beep as the core asks, the stopwatch's buttons and timer set.
    void Berechnung() {
        handeln([] {});
    }

    // The figures as they read and where they stand, as the last recalculation left them.
    QString kostenText() const { return lage.kostenText(); }
    QString stoppuhrText() const { return lage.stoppuhrText(); }
    QRect kostenBereich() const { return lage.kostenBereich(); }
    QRect stoppuhrBereich() const { return lage.stoppuhrBereich(); }
    const Anzeige& anzeige() const { return lage.anzeige(); }

    // The selected time window (0-based, -1 for none) and the stopwatch's clock in seconds.
    std::int16_t auswahlIndex() const { return static_cast<std::int16_t>(quelle->GetSelIndex()); }
    std::int32_t uhr() const { return ganzeSekunden(millisekunden()); }
    void piep();

protected:
    // The clock the stopwatch reads, in milliseconds.
    virtual std::int64_t millisekunden() const { return monotoneMillisekunden(); }
    // The core's one recalculation of a pass.
    virtual Anzeige kernBerechnung(const Eingaben& e) { return rechenkern.Berechnung(e); }
    void paintEvent(QPaintEvent* e) override;
    bool focusNextPrevChild(bool next) override;

private:
    void Paint(QPainter& p, const QRegion& bereich) {
        zeichnung.Paint(p, bereich, devicePixelRatioF());
    }

    // One action: the clock read once, the command at that reading, then the recalculation
    // after it. An action within another is part of it.
    template <typename F> void handeln(F befehl) {
        if (imBefehl) {
            befehl();
            return;
        }
        imBefehl = true;
        zeitpunkt = millisekunden();
        befehl();
        imBefehl = false;
        aktualisieren();
    }
    void aktualisieren();
    // A new day type fills the list with its time windows.
    void tagesart(std::int16_t n);
    void zone(std::int16_t n) {
        handeln([this, n] { rechenkern.zone(n); });
    }
    // The duration stepped by `minuten` and written into the field.
    void schritt(std::int16_t minuten);
    void infoZeigen(int resId);

    Rechenkern rechenkern;
    Vorlagensuche vorlagen;
    // An action runs, at the clock's reading `zeitpunkt` in milliseconds.
    bool imBefehl = false;
    std::int64_t zeitpunkt = 0;
    TEdit* eing1 = nullptr;
    TListBox* quelle = nullptr;
    Figurensatz figuren{schriften::nachZellhoehe(figurenSchrift, figurenGroesse)};
    Figurenlage lage; // of the last recalculation
    Zeichnung zeichnung{this, lage};
    Zugang zugang;
    std::unique_ptr<Stoppuhrknoepfe> stoppuhr;
    // While the timer's step runs, what changed is painted at once, within the same wake-up.
    bool imSchritt = false;
    std::unique_ptr<TDialog> kasten1;
    Schliessfrage schliessfrage{this};
    Tastatur* tastatur = nullptr;
};
