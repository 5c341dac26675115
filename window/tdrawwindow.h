#pragma once

#include <QImage>
#include <QRegion>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "dialogvorlage.h"
#include "fensterdienste.h"
#include "rechenkern.h"
#include "schriften.h"
#include "steuerelemente.h"
#include "tdialog.h"
#include "zeichenflaeche.h"
#include "zugang.h"

// The program's window, the client of the frame: the 22 controls, the tariff table pictures, the
// recalculation and the text and line drawing the calculation asks for. Everything is drawn at
// once into a retained surface, which the widget shows. The window recalculates when an input
// changes and, while the stopwatch runs, when the clock's whole second changes; otherwise
// nothing wakes it.
class TDrawWindow : public QWidget, public Fensterdienste {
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
    // Recalculates until the display is settled and sets the timer for the next second the
    // stopwatch shows; stops it while the stopwatch stands.
    void aktualisieren();
    void Berechnung();
    void rechne(float x);

    void Linie(int x1, int y1, int x2, int y2);
    void Text(const char* Ausgabe, const char* SchriftArt, std::int16_t SchriftGroesse,
              std::int16_t posx, std::int16_t posy) override;
    void Text2(std::int32_t Ausgabe, const char* SchriftArt, std::int16_t SchriftGroesse,
               std::int16_t posx, std::int16_t posy) override;
    void Text3(std::int16_t Ausgabe, const char* SchriftArt, std::int16_t SchriftGroesse,
               std::int16_t posx, std::int16_t posy) override;
    void Text4(std::int32_t Ausgabe, const char* SchriftArt, std::int16_t SchriftGroesse,
               std::int16_t posx, std::int16_t posy) override;
    void Text5(std::int16_t Ausgabe, const char* SchriftArt, std::int16_t SchriftGroesse,
               std::int16_t posx, std::int16_t posy) override;
    std::int16_t Breite(const char* Ausgabe, const char* SchriftArt,
                        std::int16_t SchriftGroesse) override;
    void Weiss(std::int16_t links, std::int16_t rechts, const char* SchriftArt,
               std::int16_t SchriftGroesse, std::int16_t posy) override;
    void Einheiten();
    // The whole window drawn afresh: picture, frame lines and the cost of the duration.
    void Paint();
    // The surface is cleared and drawn afresh with the next frame, as after the window was
    // hidden; the stopwatch's figures come back with its next step.
    void neuMalen();

    // The n-th control (0 to 21) in the order they were made, or the first with identifier
    // `id`.
    QWidget* steuerelement(std::size_t n) const { return steuer.at(n); }
    QWidget* mitId(int id) const;
    Rechenkern& kern() { return rechenkern; }
    const QTimer& wecker() const { return zeitgeber; }
    Zeichenflaeche& flaeche();
    // The cost as shown ("16,68 DM"), the stopwatch's time and cost ("2 M. 5 S., 0,12 DM"; empty
    // while it shows nothing), and where they stand.
    QString kostenText() const;
    QString stoppuhrText() const;
    QRect kostenBereich() const;
    QRect stoppuhrBereich() const;

    // What the calculation asks of the window.
    void eingabeLesen(std::string& str) override;
    void eingabeLeeren() override;
    std::int16_t auswahlIndex() override;
    void startAktivieren(bool aktiv) override;
    void stopAktivieren(bool aktiv) override;
    std::int32_t uhr() override;
    void piep() override;

protected:
    // The clock the stopwatch reads, in milliseconds.
    virtual std::int64_t millisekunden() const;
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool focusNextPrevChild(bool next) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void tagesart(std::int16_t n);
    // Keys, shortcuts, the copied cost and the client area's colours (tdrawwindow_tastatur.cpp).
    void tastaturEinrichten();
    // The figures that stand at `punkt` as they read, the cost's or the stopwatch's; empty
    // elsewhere.
    QString textBei(QPoint punkt) const;
    // The font of a text operation, kept until another face or height is asked for.
    const schriften::Schrift& schriftFuer(const char* SchriftArt, std::int16_t SchriftGroesse);
    void ausgeben(std::string_view text, const char* SchriftArt, std::int16_t SchriftGroesse,
                  std::int16_t posx, std::int16_t posy);
    // The number in decimal, followed by `nachsatz`.
    void zahlAusgeben(const char* nachsatz, std::int32_t Ausgabe, const char* SchriftArt,
                      std::int16_t SchriftGroesse, std::int16_t posx, std::int16_t posy);
    void dauerSchreiben();
    void infoZeigen(int resId);
    // What was drawn at `r` reaches the screen with the next frame.
    void zeigen(const QRect& r);

    Rechenkern rechenkern;
    Vorlagensuche vorlagen;
    std::array<QWidget*, 22> steuer{};
    TEdit* eing1 = nullptr;
    TListBox* quelle = nullptr;
    TButton* start = nullptr;
    TButton* stop = nullptr;
    std::unique_ptr<TFont> pFont;
    QTimer zeitgeber;
    Zeichenflaeche flaeche_;
    Zugang zugang;
    // The surface must be cleared and painted afresh before it is shown.
    bool ungueltig = true;
    bool imMalen = false;
    // While the timer's step draws, what it drew is collected and shown in one go at its end.
    bool imSchritt = false;
    QRegion offen;
    std::unique_ptr<TDialog> kasten1;
    class Tastatur* tastatur_ = nullptr;
};
