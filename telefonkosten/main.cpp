#include <cstdio>
#include <string_view>
#include <vector>

#include "befehlszeile.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
    // A list's bytes and line ends pass through unchanged, and a console shows the UTF-8 of
    // the messages.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    SetConsoleOutputCP(CP_UTF8);
#endif
    const std::vector<std::string_view> argumente(argv + (argc > 0 ? 1 : 0), argv + argc);
    Ergebnis e = telefonkosten(argumente, stdin);
    const bool geschrieben =
        std::fwrite(e.ausgabe.data(), 1, e.ausgabe.size(), stdout) == e.ausgabe.size() &&
        std::fflush(stdout) == 0;
    if (!geschrieben) {
        e.fehler += "telefonkosten: die Ausgabe kann nicht geschrieben werden\n";
        e.status = 1;
    }
    std::fwrite(e.fehler.data(), 1, e.fehler.size(), stderr);
    return e.status;
}
