#pragma once

#include <QObject>
#include <QRect>
#include <QString>

// A row of painted text that assistive technology reads as one static text, such as the cost
// line. It belongs to the widget it is painted on; the window sets its text after drawing and
// a change is announced, an unchanged text is not.
class Lesezeile : public QObject {
public:
    Lesezeile(int y, const QString& beschreibung, QWidget* fenster);

    int y() const { return y_; }
    const QString& text() const { return text_; }
    const QString& beschreibung() const { return beschreibung_; }
    // Where the text stands, in the widget's coordinates.
    QRect bereich() const { return bereich_; }
    QWidget* fenster() const;

    void setzen(const QString& text, const QRect& bereich);

private:
    int y_;
    QString beschreibung_;
    QString text_;
    QRect bereich_;
};

// Lets Qt's accessibility find the rows of a window's widget beside its controls. Done once,
// before the first row is made.
void zugangEinrichten();
