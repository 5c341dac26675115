#pragma once

#include <QItemSelectionModel>

class QWidget;

// The selection of a list that takes no change behind a modal dialog: the mouse and the keys
// cannot reach the list then, and a row that assistive technology chooses or drops there goes
// back at once, before the list and the window hear of the change.
class Listenwahl : public QItemSelectionModel {
public:
    Listenwahl(QAbstractItemModel* modell, QWidget* liste);

private:
    bool zurueck = false;
};
