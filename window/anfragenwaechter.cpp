#include "anfragenwaechter.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QString>

namespace {

// Where Qt's bridge serves the program's objects on the accessibility bus, which Qt calls "a11y".
const char* const verbindungsname = "a11y";
const QString wurzelpfad = QStringLiteral("/org/a11y/atspi/accessible");

// What a table request names, which must lie within the table.
enum class Tafel { nichts, zelle, zeile, spalte, kind, index };

struct Methode {
    const char* schnittstelle;
    const char* name;
    // The arguments' D-Bus types; null for a request that is refused whatever it carries.
    const char* signatur;
    Tafel tafel = Tafel::nichts;
};

// Every request of AT-SPI's protocol that takes arguments and that Qt's bridge may answer, with
// the arguments the protocol gives it. Any other request must come without arguments.
constexpr Methode methoden[] = {
    {"org.freedesktop.DBus.Properties", "Get", "ss"},
    {"org.freedesktop.DBus.Properties", "Set", "ssv"},
    // Qt reads a second argument that this request does not have, and serves no such request.
    {"org.freedesktop.DBus.Properties", "GetAll", nullptr},
    {"org.a11y.atspi.Accessible", "GetChildAtIndex", "i"},
    {"org.a11y.atspi.Application", "GetLocale", "u"},
    {"org.a11y.atspi.Component", "Contains", "iiu"},
    {"org.a11y.atspi.Component", "GetAccessibleAtPoint", "iiu"},
    {"org.a11y.atspi.Component", "GetExtents", "u"},
    {"org.a11y.atspi.Component", "GetPosition", "u"},
    {"org.a11y.atspi.Component", "SetExtents", "iiiiu"},
    {"org.a11y.atspi.Component", "SetPosition", "iiu"},
    {"org.a11y.atspi.Component", "SetSize", "ii"},
    {"org.a11y.atspi.Component", "ScrollTo", "u"},
    {"org.a11y.atspi.Component", "ScrollToPoint", "uii"},
    {"org.a11y.atspi.Action", "DoAction", "i"},
    {"org.a11y.atspi.Action", "GetDescription", "i"},
    {"org.a11y.atspi.Action", "GetKeyBinding", "i"},
    {"org.a11y.atspi.Action", "GetName", "i"},
    {"org.a11y.atspi.Action", "GetLocalizedName", "i"},
    {"org.a11y.atspi.Text", "AddSelection", "ii"},
    {"org.a11y.atspi.Text", "GetAttributeRun", "ib"},
    {"org.a11y.atspi.Text", "GetAttributeValue", "is"},
    {"org.a11y.atspi.Text", "GetAttributes", "i"},
    {"org.a11y.atspi.Text", "GetBoundedRanges", "iiiiuuu"},
    {"org.a11y.atspi.Text", "GetCharacterAtOffset", "i"},
    {"org.a11y.atspi.Text", "GetCharacterExtents", "iu"},
    {"org.a11y.atspi.Text", "GetOffsetAtPoint", "iiu"},
    {"org.a11y.atspi.Text", "GetRangeExtents", "iiu"},
    {"org.a11y.atspi.Text", "GetSelection", "i"},
    {"org.a11y.atspi.Text", "GetStringAtOffset", "iu"},
    {"org.a11y.atspi.Text", "GetText", "ii"},
    {"org.a11y.atspi.Text", "GetTextAfterOffset", "iu"},
    {"org.a11y.atspi.Text", "GetTextAtOffset", "iu"},
    {"org.a11y.atspi.Text", "GetTextBeforeOffset", "iu"},
    {"org.a11y.atspi.Text", "RemoveSelection", "i"},
    {"org.a11y.atspi.Text", "ScrollSubstringTo", "iiu"},
    {"org.a11y.atspi.Text", "ScrollSubstringToPoint", "iiuii"},
    {"org.a11y.atspi.Text", "SetCaretOffset", "i"},
    {"org.a11y.atspi.Text", "SetSelection", "iii"},
    {"org.a11y.atspi.EditableText", "CopyText", "ii"},
    {"org.a11y.atspi.EditableText", "CutText", "ii"},
    {"org.a11y.atspi.EditableText", "DeleteText", "ii"},
    {"org.a11y.atspi.EditableText", "InsertText", "isi"},
    {"org.a11y.atspi.EditableText", "PasteText", "i"},
    {"org.a11y.atspi.EditableText", "SetTextContents", "s"},
    {"org.a11y.atspi.Selection", "GetSelectedChild", "i"},
    {"org.a11y.atspi.Selection", "SelectChild", "i"},
    {"org.a11y.atspi.Selection", "DeselectSelectedChild", "i"},
    {"org.a11y.atspi.Selection", "IsChildSelected", "i"},
    {"org.a11y.atspi.Selection", "DeselectChild", "i"},
    {"org.a11y.atspi.Table", "GetAccessibleAt", "ii", Tafel::zelle},
    {"org.a11y.atspi.Table", "GetIndexAt", "ii", Tafel::zelle},
    {"org.a11y.atspi.Table", "GetRowExtentAt", "ii", Tafel::zelle},
    {"org.a11y.atspi.Table", "GetColumnExtentAt", "ii", Tafel::zelle},
    {"org.a11y.atspi.Table", "IsSelected", "ii", Tafel::zelle},
    {"org.a11y.atspi.Table", "GetRowAtIndex", "i", Tafel::kind},
    {"org.a11y.atspi.Table", "GetColumnAtIndex", "i", Tafel::kind},
    {"org.a11y.atspi.Table", "GetRowColumnExtentsAtIndex", "i", Tafel::index},
    {"org.a11y.atspi.Table", "GetRowDescription", "i", Tafel::zeile},
    {"org.a11y.atspi.Table", "GetRowHeader", "i", Tafel::zeile},
    {"org.a11y.atspi.Table", "IsRowSelected", "i", Tafel::zeile},
    {"org.a11y.atspi.Table", "AddRowSelection", "i", Tafel::zeile},
    {"org.a11y.atspi.Table", "RemoveRowSelection", "i", Tafel::zeile},
    {"org.a11y.atspi.Table", "GetColumnDescription", "i", Tafel::spalte},
    {"org.a11y.atspi.Table", "GetColumnHeader", "i", Tafel::spalte},
    {"org.a11y.atspi.Table", "IsColumnSelected", "i", Tafel::spalte},
    {"org.a11y.atspi.Table", "AddColumnSelection", "i", Tafel::spalte},
    {"org.a11y.atspi.Table", "RemoveColumnSelection", "i", Tafel::spalte},
};

const Methode* methode(const QString& schnittstelle, const QString& name) {
    for (const Methode& m : methoden) {
        if (schnittstelle == QLatin1String(m.schnittstelle) && name == QLatin1String(m.name)) {
            return &m;
        }
    }
    return nullptr;
}

// The object a path names, as Qt's bridge finds it; null for the application and for paths
// of no object.
QAccessibleInterface* objekt(const QString& pfad) {
    const QString vorn = wurzelpfad + QLatin1Char('/');
    if (!pfad.startsWith(vorn)) {
        return nullptr;
    }
    bool zahl = false;
    const QAccessible::Id id = pfad.mid(vorn.size()).toUInt(&zahl);
    return zahl ? QAccessible::accessibleInterface(id) : nullptr;
}

// Why a table request cannot be answered; empty when it can. Qt's bridge takes every object
// that is asked a table's question for a table.
QString tafelfehler(const Methode* m, const QDBusMessage& anfrage) {
    const QVariantList argumente = anfrage.arguments();
    const bool eigenschaft =
        anfrage.interface() == QLatin1String("org.freedesktop.DBus.Properties");
    const QString schnittstelle = eigenschaft ? argumente.value(0).toString() : anfrage.interface();
    if (schnittstelle != QLatin1String("org.a11y.atspi.Table")) {
        return {};
    }
    QAccessibleInterface* o = objekt(anfrage.path());
    QAccessibleTableInterface* t = o ? o->tableInterface() : nullptr;
    if (!t) {
        return QStringLiteral("not a table");
    }
    const Tafel tafel = m && !eigenschaft ? m->tafel : Tafel::nichts;
    const int a = argumente.value(0).toInt();
    const int b = argumente.value(1).toInt();
    const int zeilen = t->rowCount(), spalten = t->columnCount();
    const auto zelle = [t](int z, int s) {
        QAccessibleInterface* c = t->cellAt(z, s);
        return c && c->tableCellInterface();
    };
    const bool da = [&] {
        switch (tafel) {
        case Tafel::nichts:
            return true;
        case Tafel::zelle:
            return a >= 0 && a < zeilen && b >= 0 && b < spalten && zelle(a, b);
        case Tafel::zeile:
            return a >= 0 && a < zeilen && spalten > 0;
        case Tafel::spalte:
            return a >= 0 && a < spalten && zeilen > 0;
        case Tafel::kind:
            return a >= 0 && a < o->childCount();
        case Tafel::index:
            return a >= 0 && spalten > 0 && a / spalten < zeilen && zelle(a / spalten, a % spalten);
        }
        return false;
    }();
    return da ? QString() : QStringLiteral("no such cell, row or column");
}

// In front of Qt's bridge on the bus: what passes the checks goes on to it.
class Anfragenwaechter : public QDBusVirtualObject {
public:
    explicit Anfragenwaechter(QDBusVirtualObject* qt) : QDBusVirtualObject(qt), qt(qt) {}

    QString introspect(const QString& pfad) const override { return qt->introspect(pfad); }

    bool handleMessage(const QDBusMessage& anfrage, const QDBusConnection& verbindung) override {
        const Methode* m = methode(anfrage.interface(), anfrage.member());
        const QLatin1String signatur(m && m->signatur ? m->signatur : "");
        QString fehler;
        if (m && !m->signatur) {
            fehler = QStringLiteral("not served");
        } else if (anfrage.signature() != signatur) {
            // Qt's bridge reads no arguments of the requests not listed.
            fehler = QStringLiteral("arguments of type (%1) expected, not (%2)")
                         .arg(signatur, anfrage.signature());
        } else {
            fehler = tafelfehler(m, anfrage);
        }
        if (fehler.isEmpty()) {
            return qt->handleMessage(anfrage, verbindung);
        }
        verbindung.send(anfrage.createErrorReply(
            QDBusError::InvalidArgs, anfrage.interface() + '.' + anfrage.member() + ": " + fehler));
        return true;
    }

private:
    QDBusVirtualObject* qt;
};

// Puts the check in front of Qt's bridge, once the bridge is on the accessibility bus.
void einsetzen() {
    QDBusConnection bus(QString::fromLatin1(verbindungsname));
    if (!bus.isConnected()) {
        return;
    }
    QObject* dort = bus.objectRegisteredAt(wurzelpfad);
    auto* qt = qobject_cast<QDBusVirtualObject*>(dort);
    if (!qt || dynamic_cast<Anfragenwaechter*>(dort)) {
        return;
    }
    bus.unregisterObject(wurzelpfad);
    if (!bus.registerVirtualObject(wurzelpfad, new Anfragenwaechter(qt),
                                   QDBusConnection::SubPath)) {
        bus.registerVirtualObject(wurzelpfad, qt, QDBusConnection::SubPath);
    }
}

// Qt's bridge reports that it is active just before it takes its place on the bus.
class Beobachter : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool aktiv) override {
        if (aktiv) {
            QMetaObject::invokeMethod(
                qApp, [] { einsetzen(); }, Qt::QueuedConnection);
        }
    }
};

} // namespace

void anfragenwaechterEinsetzen() {
    static auto* const beobachter = new Beobachter;
    QAccessible::installActivationObserver(beobachter);
    einsetzen();
}
