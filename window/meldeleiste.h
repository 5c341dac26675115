#pragma once

#include <QStatusBar>

// The status bar the notification is in, which draws nothing and takes no place: screen readers
// speak a status bar's notification as it is, without calling it a notification.
class Meldeleiste : public QStatusBar {
public:
    explicit Meldeleiste(QWidget* fenster);

protected:
    void paintEvent(QPaintEvent*) override {}
};
