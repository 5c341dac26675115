#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

#include "lesezeile.h"

class Ansage;
class QLineEdit;
class Radiogruppe;

// What the main window tells assistive technology beyond its controls' own names: the painted
// cost and stopwatch lines as text, the cost announced when it changes, the stopwatch's start,
// stop and limit announced, the radio buttons in named groups, and the duration field's focus
// announced with its label.
class Zugang : public QObject {
public:
    // A row's figures as they read, and where they stand; empty while the row shows none.
    struct Zeile {
        QString text;
        QRect rechteck;
    };
    struct Zeilen {
        Zeile kosten, stoppuhrKosten, stoppuhrZeit;
    };
    // `lesen` gives the rows as the window shows them now.
    Zugang(QWidget* fenster, std::function<Zeilen()> lesen);

    // The panel for the next radio group (the day types, then the zones), which the group's
    // buttons are made in. The panels take their place once `aufbauen` runs.
    QWidget* neueGruppe();
    // After the controls are made: the readable lines, the notification, the groups around
    // their buttons; `feld` is the duration field.
    void aufbauen(QLineEdit* feld);

    // The figures changed: the lines are read again once the event under way is done, so that
    // several changes in one event are read and announced once.
    void vormerken();
    void stoppuhrGestartet();
    // `stand` is the stopwatch's time and cost as shown, empty when it shows none.
    void stoppuhrAngehalten(const QString& stand);
    void dauerErreicht(int minuten);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void lesezeilenSetzen();
    // `aufheben`: said when the window is next active if it is not active now.
    void sagen(const QString& text, bool aufheben = false);
    void wartendeSagen();

    QWidget* fenster;
    std::function<Zeilen()> lesen;
    Lesezeile* kostenzeile = nullptr;
    Lesezeile* stoppuhrKostenzeile = nullptr;
    Lesezeile* stoppuhrZeitzeile = nullptr;
    bool vorgemerkt = false;
    Ansage* ansage_ = nullptr;
    std::vector<Radiogruppe*> gruppen;
    // The cost last announced.
    QString gesagteKosten;
    // The limit of this run last announced, in minutes; -1 for none.
    int gesagteDauer = -1;
    QStringList wartend;
};
