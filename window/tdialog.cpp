/*
 * Builds a fixed-size dialog from a template in the constructor and runs it in one of two ways:
 * exec waits and returns the result, open returns at once and leaves the result to `finished`.
 * Either way the closed dialog gives up its native window. Without a template nothing is built and
 * both ways end with -1.
 */
#include "tdialog.h"

#include <QPointer>
#include <QPushButton>

#include "dialogvorlage.h"
#include "programmsymbol.h"
#include "schriften.h"
#include "textzeile.h"

namespace {

// With null as the result the dialog has no parent, so no owner deletes it.
QWidget* gezeigtOderNichts(QWidget* besitzer) {
    return besitzer && besitzer->isVisible() ? besitzer : nullptr;
}

} // namespace

TDialog::TDialog(QWidget* besitzer, const Dialogvorlage* v)
    : QDialog(gezeigtOderNichts(besitzer), Qt::Dialog | Qt::CustomizeWindowHint |
                                               Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                               Qt::WindowCloseButtonHint),
      hatVorlage(v != nullptr) {
    if (!v) {
        return;
    }
    setWindowTitle(QString::fromUtf8(v->titel));
    setFont(schriften::dialogschrift().font);
    setFixedSize(dialoggroesse(v->cx, v->cy));
    QWidget* eltern = parentWidget();
    const QPoint ursprung = eltern ? eltern->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
    move(ursprung + dialogpunkt(v->x, v->y));

    for (const Dialogelement& e : v->elemente) {
        const QRect rechteck(dialogpunkt(e.x, e.y), dialoggroesse(e.cx, e.cy));
        switch (e.art) {
        case Dialogelement::Art::OkKnopf: {
            auto* ok = new QPushButton(QString::fromUtf8(e.text), this);
            ok->setGeometry(rechteck);
            ok->setDefault(true);
            ok->setFocus();
            connect(ok, &QPushButton::clicked, this, &QDialog::accept);
            break;
        }
        case Dialogelement::Art::Textzeile:
            (new Textzeile(QString::fromUtf8(e.text), this))->setGeometry(rechteck);
            break;
        case Dialogelement::Art::Symbol: {
            // Icons keep their own size; the template's size is not used.
            auto* s = new Symbolbild(this);
            s->setGeometry(QRect(rechteck.topLeft(), QSize(32, 32)));
            s->setSymbol(e.symbol);
            break;
        }
        }
    }
}

int TDialog::Execute() {
    return exec();
}

int TDialog::exec() {
    if (!hatVorlage) {
        // QDialog::exec, which would see to this attribute, is not reached here. The deletion is
        // put off because the caller is still inside the object.
        if (testAttribute(Qt::WA_DeleteOnClose)) {
            deleteLater();
        }
        return -1;
    }
    // The dialog may be deleted before QDialog::exec returns, as with WA_DeleteOnClose; the
    // pointer is then null and destroy() is skipped.
    const QPointer<TDialog> bleibt(this);
    const int ergebnis = QDialog::exec();
    // Closed, it is not shown again: its window and pixels on the screen go, the object stays.
    if (bleibt) {
        destroy();
    }
    return ergebnis;
}

void TDialog::open() {
    if (!hatVorlage) {
        // Emitted before open returns, so a receiver has to be connected before the call.
        emit finished(-1);
        if (testAttribute(Qt::WA_DeleteOnClose)) {
            deleteLater();
        }
        return;
    }
    setModal(true);
    // Single-shot, so that a dialog opened repeatedly does not gather one more connection each
    // time.
    connect(
        this, &QDialog::finished, this, [this] { destroy(); }, Qt::SingleShotConnection);
    show();
}
