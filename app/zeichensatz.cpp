#include "zeichensatz.h"

#include <clocale>
#include <cstdlib>
#include <strings.h>

#if __has_include(<langinfo.h>)
#include <langinfo.h>

namespace {

bool utf8() {
    const char* z = nl_langinfo(CODESET);
    return z && (strcasecmp(z, "UTF-8") == 0 || strcasecmp(z, "utf8") == 0);
}

// The environment's choice with `zeichentyp` for LC_CTYPE. LC_ALL outranks every LC_*, so its
// value moves to each category it stood for but the character type.
void zeichentypWaehlen(const std::string& zeichentyp) {
    if (const char* alle = std::getenv("LC_ALL"); alle && *alle) {
        const std::string wert = alle;
        for (const char* kategorie :
             {"LC_COLLATE", "LC_MONETARY", "LC_NUMERIC", "LC_TIME", "LC_MESSAGES", "LC_PAPER",
              "LC_NAME", "LC_ADDRESS", "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION"}) {
            setenv(kategorie, wert.c_str(), 1);
        }
        unsetenv("LC_ALL");
    }
    setenv("LC_CTYPE", zeichentyp.c_str(), 1);
    std::setlocale(LC_ALL, "");
}

} // namespace

std::string zeichensatzAufUtf8() {
    // As the application's start will take it.
    std::setlocale(LC_ALL, "");
    if (utf8()) {
        return {};
    }
    const char* jetzt = std::setlocale(LC_CTYPE, nullptr);
    const std::string vorher = jetzt ? jetzt : "C";
    const bool ohneWahl = vorher == "C" || vorher == "POSIX";
    // The language's own UTF-8 locale first: "de_DE.ISO-8859-1@euro" gives "de_DE.UTF-8".
    const std::string sprache = vorher.substr(0, vorher.find_first_of(".@"));
    for (const std::string& k : {ohneWahl ? std::string() : sprache + ".UTF-8",
                                 std::string("C.UTF-8"), std::string("C.utf8")}) {
        if (k.empty()) {
            continue;
        }
        const char* gesetzt = std::setlocale(LC_CTYPE, k.c_str());
        if (gesetzt && utf8()) {
            const std::string neu = gesetzt;
            zeichentypWaehlen(neu);
            if (ohneWahl) {
                return {};
            }
            return "telefongebuehren: die Umgebung wählt " + vorher +
                   ", das nicht UTF-8 ist; für die Fenstertitel gilt " + neu;
        }
    }
    std::setlocale(LC_CTYPE, vorher.c_str());
    return "telefongebuehren: kein UTF-8-Gebietsschema installiert; Fenstertitel mit Umlauten "
           "können falsch erscheinen";
}

#else

// Without the C library's locale the titles go as Qt gives them.
std::string zeichensatzAufUtf8() {
    return {};
}

#endif
