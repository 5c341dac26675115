#pragma once

#include <QString>
#include <QWidget>

// A message for screen readers: a widget that shows nothing, whose accessible role is a
// notification and whose name is the last message. Each message is announced once, as the
// notification shown again; screen readers speak it after the focused control.
class Ansage : public QWidget {
    Q_OBJECT

public:
    explicit Ansage(QWidget* fenster);
    void sagen(const QString& text);
    const QString& text() const { return text_; }

protected:
    void paintEvent(QPaintEvent*) override {}

private:
    QString text_;
};
