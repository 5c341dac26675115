// libFuzzer target: the whole input path of the duration in the real window. The input is a
// text and a program: bytes of the text are typed key by key, pasted through the clipboard,
// set as the field's text, the field is stepped with "-" and "+" and recalculated, and after
// every step the field, the counted minutes and the cost line the window shows are checked
// against the model: the field holds the text as a reader sees it, and costs what its digits
// say. The request is fixed: Werktage, "1) 9-12 Uhr", Region 200 (13 s a unit).
//
// Input: TEXT 0xFF PROGRAM, split at the last 0xFF; without one the whole input is the text
// and a program that goes through every way of input once: typed (its first 64 bytes), set,
// pasted, stepped up and down, with a tick after each. Each byte of the program is one
// step: its low three bits say which, the rest (plus one) how many bytes of the text it takes.
// 0xF7 sets the field to its next byte repeated past what the field holds: rare, and followed
// by four steps at most, because every later key lays out 32767 characters anew.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QtTest>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "dauermodell.h"
#include "fensterzugang.h"

namespace {

// The most a line edit holds, in UTF-16 units.
constexpr int feldgroesse = 32767;

enum Schritt { tippen, einfuegen, setzen, plus, minus, tick, zuruecktaste, leeren, lang };

Schritt schritt(unsigned char b) {
    if (b == 0xf7) {
        return lang;
    }
    return static_cast<Schritt>(b & 7);
}
bool nimmtText(Schritt s) {
    return s != plus && s != minus && s != tick && s != leeren;
}

[[noreturn]] void fehler(const QString& was) {
    std::fprintf(stderr, "model mismatch: %s\n", qPrintable(was));
    std::abort();
}
void pruefen(bool bedingung, const QString& was) {
    if (!bedingung) {
        fehler(was);
    }
}

// A typed character goes in unless it is a C0 or C1 control character; a backspace takes the
// last character back.
bool druckbar(unsigned char c) {
    return (c >= 0x20 && c < 0x7f) || c >= 0xa0;
}

// The key that types byte `c` (as Latin-1), with the character as its text, as a keyboard
// sends it.
void tippe(QWidget& ziel, unsigned char c) {
    Qt::Key taste = Qt::Key_unknown;
    switch (c) {
    case 0x08:
        taste = Qt::Key_Backspace;
        break;
    case 0x09:
        taste = Qt::Key_Tab;
        break;
    case 0x0a:
    case 0x0d:
        taste = Qt::Key_Return;
        break;
    case 0x1b:
        taste = Qt::Key_Escape;
        break;
    case 0x7f:
        taste = Qt::Key_Delete;
        break;
    default:
        if (druckbar(c)) {
            taste = static_cast<Qt::Key>(QChar(c).toUpper().unicode());
        }
    }
    QTest::sendKeyEvent(QTest::Click, &ziel, taste, QString(QChar(c)), Qt::NoModifier);
}

// `s` as a reader sees it: without the characters that show nothing (controls, zero-width
// spaces and joiners, bidirectional controls, the byte-order mark, the soft hyphen), and every
// blank of another width a plain blank.
QString gesehen(const QString& s) {
    QString aus;
    for (qsizetype i = 0; i < s.size(); ++i) {
        char32_t c = s[i].unicode();
        const bool paar = s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate();
        if (paar) {
            c = QChar::surrogateToUcs4(s[i], s[i + 1]);
        }
        const auto art = QChar::category(c);
        if (art != QChar::Other_Control && art != QChar::Other_Format) {
            aus += QChar::isSpace(c) ? QString(QChar(u' ')) : s.mid(i, paar ? 2 : 1);
        }
        i += paar ? 1 : 0;
    }
    return aus;
}

// What the field must hold and count.
struct Modell {
    QString text;
    int gezaehlt = 0;

    void anhaengen(const QString& s) { text += gesehen(s.left(feldgroesse - text.size())); }
    void zuruecknehmen() {
        if (text.isEmpty()) {
            return;
        }
        const bool paar = text.size() >= 2 && text.back().isLowSurrogate() &&
                          text.at(text.size() - 2).isHighSurrogate();
        text.chop(paar ? 2 : 1);
    }
};

class Lauf {
public:
    explicit Lauf(Fensterzugang& f) : f(f) {
        f.dauerfeld().setText(QString());
        f.berechnung();
    }

    void ausfuehren(Schritt s, std::string_view stueck) {
        QLineEdit& feld = f.dauerfeld();
        switch (s) {
        case tippen:
            for (unsigned char c : stueck) {
                tippe(feld, c);
                if (c == 0x08) {
                    m.zuruecknehmen();
                } else if (druckbar(c) && m.text.size() < feldgroesse) {
                    m.text += gesehen(QString(QChar(c)));
                }
                geaendert();
            }
            break;
        case einfuegen:
            einkleben(QString::fromUtf8(stueck.data(), static_cast<qsizetype>(stueck.size())));
            break;
        case setzen: {
            const QString t =
                QString::fromUtf8(stueck.data(), static_cast<qsizetype>(stueck.size()));
            feld.setText(t);
            m.text = gesehen(t.left(feldgroesse));
            geaendert();
            break;
        }
        case plus:
            f.plus();
            if (m.gezaehlt < dauermodell::hoechstdauer) {
                m.text = QString::number(++m.gezaehlt);
            }
            geaendert();
            break;
        case minus:
            f.minus();
            if (m.gezaehlt >= 1) {
                m.text = QString::number(--m.gezaehlt);
            }
            geaendert();
            break;
        case tick:
            f.berechnung();
            nachDemTick();
            break;
        case zuruecktaste:
            for (std::size_t i = 0; i < stueck.size(); ++i) {
                QTest::keyClick(&feld, Qt::Key_Backspace);
                m.zuruecknehmen();
                geaendert();
            }
            break;
        case leeren:
            // All selected and deleted by keys.
            QTest::keyClick(&feld, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(&feld, Qt::Key_Backspace);
            m.text.clear();
            geaendert();
            break;
        case lang: {
            // Set, not pasted: Qt 6.4 copies a paste longer than the field holds once for every
            // character it inserts, which the sanitizers make take a quarter of a second.
            const QString t =
                QString::fromLatin1(stueck.data(), std::min<qsizetype>(1, stueck.size()));
            const QString lang = t.repeated(t.isEmpty() ? 0 : feldgroesse / t.size() + 2);
            feld.setText(lang);
            m.text = gesehen(lang.left(feldgroesse));
            geaendert();
            break;
        }
        }
        pruefen(
            feld.text() == m.text,
            QString("field holds \"%1\", not \"%2\"").arg(feld.text().left(80), m.text.left(80)));
        pruefen(f.gezaehlt() == m.gezaehlt, "counts the wrong minutes");
    }

private:
    void einkleben(const QString& t) {
        QGuiApplication::clipboard()->setText(t);
        QTest::keyClick(&f.dauerfeld(), Qt::Key_V, Qt::ControlModifier);
        m.anhaengen(t);
        geaendert();
    }
    // A window that recalculates on every change has done so already.
    void geaendert() {
        if (f.rechnetSofort()) {
            nachDemTick();
        }
    }
    void nachDemTick() {
        const auto erwartet = dauermodell::minuten(m.text.toStdString());
        if (!erwartet) {
            m.text.clear();
        }
        m.gezaehlt = erwartet.value_or(0);
        pruefen(f.wieAngefragt(), "the request changed");
        const QString zeile = QString::fromStdString(dauermodell::kostenzeile(m.gezaehlt, 13));
        pruefen(f.kostenzeile() == zeile,
                QString("shows \"%1\", not \"%2\"").arg(f.kostenzeile(), zeile));
    }

    Fensterzugang& f;
    Modell m;
};

Fensterzugang* zugang = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv);
    zugang = new Fensterzugang;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view alles(reinterpret_cast<const char*>(daten), groesse);
    const auto trenner = alles.rfind('\xff');
    const std::string_view text = alles.substr(0, trenner);
    Lauf lauf(*zugang);
    if (trenner == std::string_view::npos) {
        // Typing goes key by key, each a new layout of the field: the first 64 bytes do.
        lauf.ausfuehren(tippen, text.substr(0, 64));
        for (Schritt s : {tick, setzen, tick, einfuegen, tick, plus, tick, minus, tick}) {
            lauf.ausfuehren(s, text);
        }
    } else {
        std::size_t gelesen = 0;
        int nachLang = -1;
        for (unsigned char b : alles.substr(trenner + 1)) {
            if (nachLang >= 0 && ++nachLang > 4) {
                break;
            }
            const Schritt s = schritt(b);
            if (s == lang && nachLang < 0) {
                nachLang = 0;
            }
            const std::size_t n =
                nimmtText(s) ? std::min<std::size_t>((b >> 3) + 1, text.size() - gelesen) : 0;
            lauf.ausfuehren(s, text.substr(gelesen, n));
            gelesen += n;
        }
        lauf.ausfuehren(tick, {});
    }
    QCoreApplication::sendPostedEvents();
    return 0;
}
