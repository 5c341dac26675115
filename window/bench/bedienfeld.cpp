// The yardstick for the program's peak memory: a bare Qt window of the same size with the same
// 22 controls and texts, from the program's own table, in Qt's default fonts and style, no
// timer, no pictures. The field holds 30 and the list the time windows of a working day, as in
// the program once a request is made.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include "anordnung.h"
#include "tariftabelle.h"

int main(int argc, char* argv[]) {
    QApplication qt(argc, argv);
    QWidget fenster;
    fenster.setWindowTitle("Bedienfeld");
    using anordnung::Art;
    for (const anordnung::Steuerelement& s : anordnung::steuerelemente) {
        const QString text = QString::fromUtf8(s.text ? s.text : "");
        QWidget* w = nullptr;
        switch (s.art) {
        case Art::Knopf:
            w = new QPushButton(text, &fenster);
            break;
        case Art::Radio:
            w = new QRadioButton(text, &fenster);
            break;
        case Art::Text:
            w = new QLabel(text, &fenster);
            break;
        case Art::Feld:
            w = new QLineEdit("30", &fenster);
            break;
        case Art::Liste: {
            auto* liste = new QListWidget(&fenster);
            for (const auto& f : tarif::zeitfenster(1)) {
                liste->addItem(QString::fromUtf8(f.label));
            }
            w = liste;
            break;
        }
        }
        w->setGeometry(s.rechteck);
    }
    fenster.resize(anordnung::aussenGroesse);
    fenster.move(0, 0);
    fenster.show();
    return QApplication::exec();
}
