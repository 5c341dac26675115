#include "tdialog.h"

#include <QDialog>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "dialogvorlage.h"
#include "programmsymbol.h"
#include "schriften.h"
#include "textzeile.h"

TDialog::TDialog(TWindow* parent, int resId) : TWindow(nullptr), besitzer(parent), resId(resId) {}

TDialog::~TDialog() = default;

int TDialog::Execute() {
    const Dialogvorlage* v = dialogvorlage(resId);
    if (!v) {
        return -1;
    }
    QWidget* eltern = besitzer && besitzer->IsWindow() ? besitzer->widget() : nullptr;
    QDialog d(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    d.setWindowTitle(QString::fromUtf8(v->titel));
    d.setFont(schriften::dialogschrift().font);
    d.setFixedSize(dialoggroesse(v->cx, v->cy));
    // The owner's client area is the origin; without an owner window the screen is.
    const QPoint ursprung = eltern ? eltern->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
    d.move(ursprung + dialogpunkt(v->x, v->y));

    for (const Dialogelement& e : v->elemente) {
        const QPoint pos = dialogpunkt(e.x, e.y);
        const QSize groesse = dialoggroesse(e.cx, e.cy);
        switch (e.art) {
        case Dialogelement::Art::OkKnopf: {
            auto* ok = new QPushButton(QString::fromUtf8(e.text), &d);
            ok->setGeometry(QRect(pos, groesse));
            ok->setDefault(true);
            ok->setFocus();
            QObject::connect(ok, &QPushButton::clicked, &d, [&d] { d.done(IDOK); });
            break;
        }
        case Dialogelement::Art::Textzeile: {
            auto* t = new Textzeile(QString::fromUtf8(e.text), &d);
            t->setGeometry(QRect(pos, groesse));
            break;
        }
        case Dialogelement::Art::Symbol: {
            // Icons keep their own size; the template's size is not used.
            auto* s = new Symbolbild(&d);
            s->setGeometry(QRect(pos, QSize(32, 32)));
            s->setPixmap(programmsymbol(e.symbol));
            break;
        }
        }
    }
    laufend = &d;
    const int ergebnis = d.exec();
    laufend = nullptr;
    return ergebnis == IDOK ? IDOK : IDCANCEL;
}
