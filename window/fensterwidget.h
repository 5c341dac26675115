#pragma once

#include <QWidget>

class TWindow;

// The widget of a plain window: shows the window's surface and hands the platform's events to
// the window object.
class Fensterwidget : public QWidget {
public:
    Fensterwidget(TWindow& besitzer, QWidget* eltern);
    // The window object is going: from now on events reach nobody.
    void trennen() { besitzer = nullptr; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void timerEvent(QTimerEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    TWindow* besitzer;
};
