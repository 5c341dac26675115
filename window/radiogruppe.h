#pragma once

#include <QGroupBox>

// The named group of a row of radio buttons: a panel that draws nothing, neither frame nor
// title, so the buttons look as without it.
class Radiogruppe : public QGroupBox {
public:
    Radiogruppe(const QString& name, QWidget* fenster);

protected:
    void paintEvent(QPaintEvent*) override {}
};
