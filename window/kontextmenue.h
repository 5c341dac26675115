#pragma once

#include <QObject>
#include <functional>

class Figurenlage;
class QWidget;

// The context menu of the rows of figures: "Kosten kopieren" on the cost, "Stoppuhr
// kopieren" on the stopwatch once it shows figures; elsewhere the window has none.
class Kontextmenue : public QObject {
public:
    // `lage` gives the figures as the window shows them now.
    Kontextmenue(QWidget* fenster, std::function<const Figurenlage&()> lage);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* fenster;
    std::function<const Figurenlage&()> lage;
};
