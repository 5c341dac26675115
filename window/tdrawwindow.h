#pragma once

#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dialogvorlage.h"
#include "figuren.h"
#include "rechenkern.h"
#include "schriften.h"
#include "tbutton.h"
#include "tdialog.h"
#include "tedit.h"
#include "tlistbox.h"
#include "zugang.h"

class QPainter;

// The program's window, the client of the frame: the 22 controls, the tariff table pictures and
// the figures of the calculation, which it paints from the calculation's values whenever Qt
// asks. The window recalculates when an input changes and, while the stopwatch runs, when the
// clock's whole second changes; then only the rows whose figures changed are painted again.
// Otherwise nothing wakes it.
class TDrawWindow : public QWidget {
    Q_OBJECT

public:
    // Makes the 22 controls and then runs the welcome dialog (resource 3 of `vorlagen`);
    // returns once it is closed. Without templates no dialog opens.
    explicit TDrawWindow(QWidget* parent, Vorlagensuche vorlagen = nullptr);
    ~TDrawWindow() override;

    bool CanClose();

    void CmMenu();
    void CmB1();
    void CmB2();
    void CmB3();
    void CmB4();
    void Zone1();
    void Zone2();
    void Zone3();
    void Zone4();
    void CmMinus();
    void CmPlus();
    void CmInformation();
    void CmBegriffe();
    void CmStart();
    void CmStop();
    void EvTimer(unsigned id);
    // Recalculates, paints what changed and sets the timer for the next second the stopwatch
    // shows; stops it while the stopwatch stands.
    void aktualisieren();
    // One recalculation: the core's with the window's inputs, its figures set in their rows,
    // and the field emptied or the beep as the core asks.
    void Berechnung();

    // The figures as they read and where they stand: the cost ("16,68 DM"), and the stopwatch's
    // time and cost ("2 M. 5 S., 0,12 DM", empty until its first step after Start).
    QString kostenText() const;
    QString stoppuhrText() const;
    QRect kostenBereich() const;
    QRect stoppuhrBereich() const;

    // What the window shows, as the last recalculation left it.
    const Anzeige& anzeige() const { return gesetzt.anzeige; }

    // The window's inputs to the calculation: the selected time window (0-based, -1 for
    // none) and the stopwatch's clock in whole seconds.
    std::int16_t auswahlIndex() const;
    std::int32_t uhr() const;
    void eingabeLeeren();
    void piep();

protected:
    // The clock the stopwatch reads, in milliseconds.
    virtual std::int64_t millisekunden() const;
    void paintEvent(QPaintEvent* e) override;
    bool focusNextPrevChild(bool next) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    // The client area within `bereich` from the calculation's values: picture, frame lines, the
    // cost of the duration and the stopwatch's figures once it has run.
    void Paint(QPainter& p, const QRegion& bereich);
    void Einheiten(QPainter& p, const QRegion& bereich);
    void Linie(QPainter& p, int x1, int y1, int x2, int y2);
    void Text(QPainter& p, const QString& Ausgabe, const char* SchriftArt,
              std::int16_t SchriftGroesse, std::int16_t posx, std::int16_t posy);
    // The pieces of a row set by the figure layout: "%d," and "%d DM" of an amount, "%d M."
    // and "%d S." of the time.
    void zeichnen(QPainter& p, const std::vector<Stueck>& stuecke);

    // The figures of one recalculation, set in their rows: laid out once, then painted, read
    // and compared with those of the next.
    struct Satz {
        Anzeige anzeige;
        std::vector<Stueck> kosten, stoppuhrKosten, stoppuhrZeit;
    };
    Satz setzen(const Anzeige& a);
    // Shows what changed from `vorher` to `jetzt`.
    void zeigen(const Satz& vorher, const Satz& jetzt);
    Zugang::Zeilen lesezeilen();
    // The control whose command has identifier `id`.
    QWidget* mitId(int id) const;

    // A command, then the one recalculation after it.
    template <typename F> void alsBefehl(F befehl) {
        const bool aussen = std::exchange(imBefehl, true);
        befehl();
        imBefehl = aussen;
        if (!aussen) {
            aktualisieren();
        }
    }
    // The choices tell the core; a new day type fills the list with its time windows.
    void tagesart(std::int16_t n);
    void zone(std::int16_t n);
    // The duration stepped by `minuten` and written into the field.
    void schritt(std::int16_t minuten);
    // Keys, shortcuts, the copied cost and the client area's colours (tdrawwindow_tastatur.cpp).
    void tastaturEinrichten();
    // The figures that stand at `punkt` as they read, the cost's or the stopwatch's; empty
    // elsewhere.
    QString textBei(QPoint punkt) const;
    // The font of the text operations, kept until another face or height is asked for.
    const schriften::Schrift& schriftFuer(const char* SchriftArt, std::int16_t SchriftGroesse);
    void infoZeigen(int resId);

    Rechenkern rechenkern;
    Vorlagensuche vorlagen;
    // While a command runs, the changes it makes to the controls wait for its recalculation.
    bool imBefehl = false;
    std::array<QWidget*, 22> steuer{};
    TEdit* eing1 = nullptr;
    TListBox* quelle = nullptr;
    TButton* start = nullptr;
    TButton* stop = nullptr;
    TFont* pFont = nullptr;
    Figurensatz satz;
    Satz gesetzt;
    // Wakes the window for the stopwatch's next second: its only timer, the child "wecker".
    QTimer* zeitgeber = new QTimer(this);
    Zugang zugang;
    // While the timer's step runs, what changed is painted at once, within the same wake-up.
    bool imSchritt = false;
    std::unique_ptr<TDialog> kasten1;
    // "Ja" to the closing question was given; the next close goes through.
    bool schliessenErlaubt = false;
    class Tastatur* tastatur_ = nullptr;
};
