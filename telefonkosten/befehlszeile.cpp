/*
 * Turns the arguments into a result without writing anything itself: lesen sorts them into a
 * Befehl, and telefonkosten then answers with the help, the version, a priced list or the cost of
 * one call. For a list, lies fetches the bytes and liste prices them. An Eingabefehler from any of
 * these steps ends in one handler, which makes it status 1 and a single message. The Befehl holds
 * views into the caller's arguments, so their characters have to outlive the call.
 */
#include "befehlszeile.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <optional>

#include "anruf.h"
#include "eingabefehler.h"
#include "liste.h"

namespace {

constexpr std::string_view programm = "telefonkosten";

constexpr std::string_view hilfe =
    R"(Aufruf: telefonkosten --tagesart TAGESART --zeit N --zone ZONE --minuten M
        telefonkosten --beginn BEGINN --zone ZONE --sekunden S
        telefonkosten --liste DATEI [--ohne-summe]

Die Kosten eines Gesprächs im deutschen Inlandsnetz nach den Tarifen vom
1. Juli 1996, so wie das Fenster von telefongebuehren sie zeigt, etwa 16,68 DM.

  --tagesart T   werktage, wochenende ("Sa./So."), feiertage ("Feiertage,
                 24.12-26.12, 1.1") oder jahresende ("Werktage v. 27.12-30.12")
  --zeit N       das Zeitfenster Nummer N der Tagesart: "1) 9-12 Uhr" ist 1
  --zone Z       city, region50, region200 oder fern, auch "Region 200"
  --minuten M    die Dauer in ganzen Minuten, 0 bis 545
  --sekunden S   die Dauer in ganzen Sekunden, berechnet wie von der Stoppuhr,
                 bis zu 1 398 101 Einheiten (16 777 212 s bei 12 s je Einheit)
  --beginn B     statt --tagesart und --zeit: Datum und Uhrzeit des Beginns,
                 1996-12-24T10:00 oder 24.12.1996 10:00; das Zeitfenster beim
                 Beginn gilt für das ganze Gespräch
  --liste DATEI  jeden Anruf einer Tabelle (- für die Standardeingabe), mit
                 Semikolon getrennt und einer Kopfzeile mit den Spalten beginn
                 oder tagesart und zeit, zone, minuten oder sekunden; andere
                 Spalten bleiben, wie sie sind. Ausgegeben wird die Tabelle mit
                 der Spalte kosten und einer letzten Zeile summe.
  --ohne-summe   die Zeile summe weglassen
  -h, --help     diese Hilfe zeigen
  -v, --version  die Version zeigen

Als Feiertage gelten nur der 24., 25. und 26. Dezember und der 1. Januar;
andere Feiertage werden nach ihrem Wochentag berechnet, mit --tagesart
feiertage als Feiertag. Vom 27. bis 30. Dezember gilt an Werktagen jahresende.
Der Exit-Status ist 0, bei einer falschen Eingabe 1.
)";

enum class Schalter { liste, ohneSumme, hilfe, version };

struct Befehl {
    Angaben anruf;
    std::optional<std::string_view> liste;
    bool ohneSumme = false;
    bool hilfe = false;
    bool version = false;
};

// Checks spelling, missing values and repeats only; whether the options fit together is left to
// telefonkosten and anruf. Flags without a value are compared whole, before the split at "=", so
// --help=x is an unknown option.
Befehl lesen(const std::vector<std::string_view>& argumente) {
    Befehl b;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        std::string_view arg = argumente[i];
        if (arg == "-h" || arg == "--help") {
            b.hilfe = true;
            continue;
        }
        if (arg == "-v" || arg == "--version") {
            b.version = true;
            continue;
        }
        if (arg == "--ohne-summe") {
            if (b.ohneSumme) {
                throw Eingabefehler("--ohne-summe ist zweimal angegeben");
            }
            b.ohneSumme = true;
            continue;
        }
        if (arg.substr(0, 2) != "--") {
            throw Eingabefehler("unbekanntes Argument \"" + std::string(arg) + "\"");
        }
        std::optional<std::string_view> wert;
        // Splits at the first equals sign, so --liste=a=b.csv names the file a=b.csv. An empty
        // value, as in --zone=, still counts as given.
        if (const auto gleich = arg.find('='); gleich != std::string_view::npos) {
            wert = arg.substr(gleich + 1);
            arg = arg.substr(0, gleich);
        }
        const std::string_view n = arg.substr(2);
        std::optional<std::string_view>* ziel = nullptr;
        if (n == "liste") {
            ziel = &b.liste;
        }
        // The options that describe a call are spelled as name() gives them, the same names the
        // columns of a list are matched against.
        for (std::size_t a = 0; a < angaben && !ziel; ++a) {
            if (n == name(static_cast<Angabe>(a))) {
                ziel = &b.anruf[static_cast<Angabe>(a)];
            }
        }
        if (!ziel) {
            throw Eingabefehler("unbekannte Option \"" + std::string(argumente[i]) + "\"");
        }
        if (!wert) {
            if (i + 1 >= argumente.size()) {
                throw Eingabefehler(std::string(arg) + " fehlt ihr Wert");
            }
            // The next argument is taken whatever it looks like: in --zeit --zone fern, --zone
            // becomes the value of --zeit, and fern is then refused as an unknown argument.
            wert = argumente[++i];
        }
        // The target still holds the earlier value here, so a repeat is caught before it is
        // overwritten.
        if (*ziel) {
            throw Eingabefehler(std::string(arg) + " ist zweimal angegeben");
        }
        *ziel = *wert;
    }
    return b;
}

// Collects the whole input in blocks until fread returns 0, which means either the end or an
// error; ferror tells them apart. A file opened here is closed here, while `eingabe` stays the
// caller's.
std::string lies(std::string_view datei, std::FILE* eingabe) {
    const bool standard = datei == "-";
    std::FILE* f = standard ? eingabe : std::fopen(std::string(datei).c_str(), "rb");
    // Looks at errno when it is called, not where it is defined, so errno must still hold the
    // failure's number at each throw.
    const auto nichtLesbar = [datei] {
        return Eingabefehler("\"" + std::string(datei) +
                             "\" kann nicht gelesen werden: " + std::strerror(errno));
    };
    if (!f) {
        throw nichtLesbar();
    }
    std::string inhalt;
    std::array<char, 65536> puffer;
    std::size_t n = 0;
    while ((n = std::fread(puffer.data(), 1, puffer.size(), f)) > 0) {
        inhalt.append(puffer.data(), n);
    }
    const bool fehler = std::ferror(f);
    // fclose may change errno, so the number is kept across it and put back for the message.
    const int nummer = errno;
    if (!standard) {
        std::fclose(f);
    }
    if (fehler) {
        errno = nummer;
        throw nichtLesbar();
    }
    return inhalt;
}

std::string meldung(std::string_view text) {
    return std::string(programm) + ": " + std::string(text) + "\n";
}

} // namespace

Ergebnis telefonkosten(const std::vector<std::string_view>& argumente, std::FILE* eingabe) {
    Ergebnis e;
    try {
        const Befehl b = lesen(argumente);
        // Reached only when all arguments could be read: --help --zonne ends in an error, while
        // --help --ohne-summe shows the help.
        if (b.hilfe) {
            e.ausgabe = hilfe;
            return e;
        }
        if (b.version) {
            e.ausgabe = std::string(programm) + " " + TG_VERSION + "\n";
            return e;
        }
        if (b.liste) {
            for (std::size_t a = 0; a < angaben; ++a) {
                if (b.anruf.wert[a]) {
                    throw Eingabefehler("--liste und --" +
                                        std::string(name(static_cast<Angabe>(a))) +
                                        " schließen einander aus");
                }
            }
            std::vector<std::string> warnungen;
            const std::string inhalt = lies(*b.liste, eingabe);
            // Puts the list's name in front, as in "anrufe.csv, Zeile 1: die Kopfzeile fehlt".
            // Errors from lies name the file already, so that call stays outside this block.
            try {
                e.ausgabe = liste(inhalt, !b.ohneSumme, warnungen);
            } catch (const Eingabefehler& f) {
                throw Eingabefehler(std::string(*b.liste) + ", " + f.what());
            }
            for (const std::string& w : warnungen) {
                e.fehler += meldung(std::string(*b.liste) + ", " + w);
            }
            return e;
        }
        if (b.ohneSumme) {
            throw Eingabefehler("--ohne-summe gilt nur mit --liste");
        }
        const Anruf a = anruf(b.anruf);
        e.ausgabe = geldanzeige::text(kosten(a)) + "\n";
        if (a.vorTarifbeginn) {
            e.fehler = meldung(warnungVorTarifbeginn(*a.vorTarifbeginn));
        }
    } catch (const Eingabefehler& f) {
        // Whatever was set before the throw is discarded, so a failed run has an empty ausgabe and
        // just this one message.
        e.status = 1;
        e.ausgabe.clear();
        e.fehler = meldung(f.what());
    }
    return e;
}
