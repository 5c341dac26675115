#pragma once

class QWidget;

// The question before the program ends, "Programm beenden" with "Ja" and "Nein".
class Schliessfrage {
public:
    explicit Schliessfrage(QWidget* fenster) : fenster(fenster) {}
    // True when the window may close: "Ja" was given.
    bool erlaubt();

private:
    QWidget* fenster;
    // "Ja" to the closing question was given; the next close goes through.
    bool ja = false;
};
