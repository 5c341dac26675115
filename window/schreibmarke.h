#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

// Stops the blinking of a text field's caret after 10 s without input, as GTK does, so that a
// window left with the focus in the field sleeps; the caret stays visible. Input or the focus
// coming back starts the blinking again. The blinking is the application's, of its cursor
// flash time, which is set to 0 while it rests.
class Schreibmarke : public QObject {
public:
    explicit Schreibmarke(QWidget* feld);
    static constexpr int ruheNachMs = 10000;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void wecken();
    void ruhen();

    QTimer uhr;
};
