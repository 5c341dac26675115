#pragma once

#include <QGroupBox>
#include <QStatusBar>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "lesezeile.h"

class QLineEdit;

// A message for screen readers: a widget that shows nothing, whose accessible role is a
// notification and whose name is the last message. Each message is announced once, as the
// notification shown again; screen readers speak it after the focused control.
class Ansage : public QWidget {
    Q_OBJECT

public:
    explicit Ansage(QWidget* fenster);
    void sagen(const QString& text);
    const QString& text() const { return text_; }

protected:
    void paintEvent(QPaintEvent*) override {}

private:
    QString text_;
};

// The status bar the notification is in, which draws nothing and takes no place: screen readers
// speak a status bar's notification as it is, without calling it a notification.
class Meldeleiste : public QStatusBar {
public:
    explicit Meldeleiste(QWidget* fenster);

protected:
    void paintEvent(QPaintEvent*) override {}
};

// The named group of a row of radio buttons: a panel that draws nothing, neither frame nor
// title, so the buttons look as without it.
class Gruppe : public QGroupBox {
public:
    Gruppe(const QString& name, QWidget* fenster);

protected:
    void paintEvent(QPaintEvent*) override {}
};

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
    void sagen(const QString& text);

    QWidget* fenster;
    std::function<Zeilen()> lesen;
    Lesezeile* kostenzeile = nullptr;
    Lesezeile* stoppuhrKostenzeile = nullptr;
    Lesezeile* stoppuhrZeitzeile = nullptr;
    bool vorgemerkt = false;
    Ansage* ansage_ = nullptr;
    std::vector<Gruppe*> gruppen;
    QString kosten;
    bool dauerGesagt = false;
};
