#pragma once

#include <QWidget>
#include <array>
#include <functional>

#include "tbutton.h"
#include "tedit.h"
#include "tlistbox.h"

class Zugang;

// The main window's 22 controls, made from the table of positions (window/anordnung.cpp) in
// its order, each in its rectangle: the labels as the buddies of what they name, the radio
// buttons in exclusive groups in `zugang`'s panels. Those the window works with by name are
// named.
struct Bedienelemente {
    static Bedienelemente bauen(QWidget* fenster, Zugang& zugang);

    // The control with identifier `id`, null for none.
    QWidget* mitId(int id) const;
    // `befehl` runs when the button or radio button `id` is chosen.
    void verbinden(int id, QObject* empfaenger, std::function<void()> befehl) const;
    // `eingabe` runs when the field's text or the list's choice changes, `schritt` with the
    // minutes the field's arrow keys step by.
    void eingabenVerbinden(QObject* empfaenger, const std::function<void()>& eingabe,
                           std::function<void(int)> schritt) const;

    std::array<QWidget*, 22> alle{};
    TEdit* dauer = nullptr;
    TListBox* zeitfenster = nullptr;
    TButton* start = nullptr;
    TButton* stop = nullptr;
    QAbstractButton* werktage = nullptr;
};
