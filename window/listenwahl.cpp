#include "listenwahl.h"

#include <QWidget>
#include <utility>

#include "hintermodalemdialog.h"

Listenwahl::Listenwahl(QAbstractItemModel* modell, QWidget* liste)
    : QItemSelectionModel(modell, liste) {
    // Connected first, so heard first. Qt's accessible list clears the selection on its own
    // way past any override before it chooses: the change is taken back once it is made.
    connect(this, &QItemSelectionModel::selectionChanged, this,
            [this, liste](const QItemSelection& neu, const QItemSelection& weg) {
                if (zurueck || !hinterModalemDialog(liste)) {
                    return;
                }
                const bool aussen = std::exchange(zurueck, true);
                QItemSelection vorher = selection();
                vorher.merge(neu, QItemSelectionModel::Deselect);
                vorher.merge(weg, QItemSelectionModel::Select);
                select(vorher, QItemSelectionModel::ClearAndSelect);
                zurueck = aussen;
            });
}
