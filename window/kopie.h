#pragma once

#include <QObject>
#include <QString>
#include <functional>

class Figurenlage;
class QLineEdit;
class QWidget;

// The figures copied to the clipboard as they read: Ctrl+C anywhere in the window copies the
// cost, unless the field has a selection of its own to copy; a double click on a row of
// figures copies that row.
class Kopie : public QObject {
public:
    // `lage` gives the figures as the window shows them now.
    Kopie(QWidget* fenster, QLineEdit* feld, std::function<const Figurenlage&()> lage);

    // An empty text leaves the clipboard as it was.
    static void kopieren(const QString& text);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* fenster;
    QLineEdit* feld;
    std::function<const Figurenlage&()> lage;
};
