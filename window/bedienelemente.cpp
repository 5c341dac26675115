/*
 * Builds the window's controls in one pass over the table of positions, then wires their signals
 * to the callbacks it is given. A control has the same index in `alle` as in the table; the lookup
 * by identifier and the links from labels rest on that. The named pointers are filled last,
 * through the same lookup, so the wiring needs the result of `bauen`.
 */
#include "bedienelemente.h"

#include <QButtonGroup>
#include <QLabel>

#include "anordnung.h"
#include "tradiobutton.h"
#include "tstatic.h"
#include "zugang.h"

namespace {

using anordnung::Art;
using anordnung::steuerelemente;

// A label's text as a name: without the trailing blanks and colon.
QString alsName(const char* text) {
    QString name = QString::fromUtf8(text).trimmed();
    if (name.endsWith(':')) {
        name.chop(1);
    }
    // A blank before the colon is still there once the colon is gone: "Dauer : " becomes "Dauer
    // :", then "Dauer ", then "Dauer".
    return name.trimmed();
}

} // namespace

// The controls belong to their Qt parents; the returned struct only points to them. The table may
// have no more rows than `alle` has places.
Bedienelemente Bedienelemente::bauen(QWidget* fenster, Zugang& zugang) {
    Bedienelemente b;
    QButtonGroup* gruppe = nullptr;
    QWidget* rahmen = nullptr;
    for (std::size_t i = 0; i < steuerelemente.size(); ++i) {
        const anordnung::Steuerelement& s = steuerelemente[i];
        const QString text = QString::fromUtf8(s.text ? s.text : "");
        QWidget* w = nullptr;
        switch (s.art) {
        case Art::Knopf:
            w = new TButton(text, fenster);
            break;
        case Art::Radio: {
            // Its own exclusive group, which goes before the exclusion among all of the
            // window's radio buttons, in a panel that names the group.
            if (!gruppe) {
                gruppe = new QButtonGroup(fenster);
                rahmen = zugang.neueGruppe();
            }
            auto* r = new TRadioButton(text, rahmen);
            gruppe->addButton(r);
            w = r;
            break;
        }
        case Art::Text:
            w = new TStatic(text, fenster);
            break;
        case Art::Feld:
            w = new TEdit(text, fenster);
            break;
        case Art::Liste:
            w = new TListBox(fenster);
            break;
        }
        // Any other control ends a run of radio buttons, so the next one opens a new group and
        // panel. `rahmen` can keep its old value, as it is set again together with `gruppe`.
        if (s.art != Art::Radio) {
            gruppe = nullptr;
        }
        w->setGeometry(s.rechteck);
        // `beschriftung` counts from 1, with 0 for no label: 3 means index 2. The label must stand
        // earlier in the table, or its place in `alle` is still null here.
        if (s.beschriftung) {
            w->setAccessibleName(alsName(steuerelemente[s.beschriftung - 1].text));
            static_cast<QLabel*>(b.alle[s.beschriftung - 1])->setBuddy(w);
        }
        b.alle[i] = w;
    }
    namespace k = anordnung::kennung;
    // These casts are unchecked: the table must hold a control of the matching kind under each
    // identifier.
    b.dauer = static_cast<TEdit*>(b.mitId(k::dauer));
    b.zeitfenster = static_cast<TListBox*>(b.mitId(k::zeitfenster));
    b.start = static_cast<TButton*>(b.mitId(k::start));
    b.stop = static_cast<TButton*>(b.mitId(k::stop));
    b.werktage = static_cast<QAbstractButton*>(b.mitId(k::werktage));
    return b;
}

QWidget* Bedienelemente::mitId(int id) const {
    const anordnung::Steuerelement* s = anordnung::mitId(id);
    // The entry's distance from the start of the table is its index.
    return s ? alle[static_cast<std::size_t>(s - steuerelemente.data())] : nullptr;
}

void Bedienelemente::verbinden(int id, QObject* empfaenger, std::function<void()> befehl) const {
    // A radio button is a QAbstractButton too, so it is tested first, to be heard through
    // `gewaehlt` and not `clicked`. An identifier without a button connects nothing.
    if (auto* r = qobject_cast<TRadioButton*>(mitId(id))) {
        QObject::connect(r, &TRadioButton::gewaehlt, empfaenger, befehl);
    } else if (auto* k = qobject_cast<QAbstractButton*>(mitId(id))) {
        QObject::connect(k, &QAbstractButton::clicked, empfaenger, befehl);
    }
}

void Bedienelemente::eingabenVerbinden(QObject* empfaenger, const std::function<void()>& eingabe,
                                       std::function<void(int)> schritt) const {
    // `textChanged` also comes for text set by code, such as a screen reader's edit, which
    // `textEdited` would miss.
    QObject::connect(dauer, &QLineEdit::textChanged, empfaenger, eingabe);
    QObject::connect(zeitfenster, &QListWidget::itemSelectionChanged, empfaenger, eingabe);
    QObject::connect(dauer, &TEdit::schritt, empfaenger, std::move(schritt));
}
