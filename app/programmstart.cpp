#include <QApplication>
#include <QCommandLineParser>
#include <QList>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "uebersetzung.h"
#include "zeichensatz.h"

// The program's own entry, defined by the application.
int OwlMain(int argc, char* argv[]);

namespace {

void optionen(QCommandLineParser& p) {
    p.setApplicationDescription(QStringLiteral(
        "Telefongebühren ab 1. Juli 1996: die Kosten eines Gesprächs im deutschen Inlandsnetz, "
        "mit Stoppuhr.\nDazu nimmt das Programm die Optionen jedes Qt-Programms an, etwa "
        "-platform, -display und -style."));
    p.addHelpOption();
    p.addVersionOption();
}

// Help and the version need no display.
bool nurAuskunft(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "-h" || a == "-?" || a == "--help" || a == "--help-all" || a == "-v" ||
            a == "--version") {
            return true;
        }
    }
    return false;
}

int auskunft(int argc, char* argv[]) {
    QCoreApplication kern(argc, argv);
    qtAufDeutsch();
    QCommandLineParser p;
    optionen(p);
    // Qt's own options beside them are no error here.
    p.parse(QCoreApplication::arguments());
    if (p.isSet(QStringLiteral("version"))) {
        p.showVersion();
    }
    p.showHelp(0);
}

// While Qt looks for its platform, what it reports is kept, and shown once a display was found.
// Without one Qt would end with an abort; the program says so in one line instead.
struct Meldung {
    QtMsgType art;
    QByteArray kategorie;
    QString text;
};
QList<Meldung> plattformMeldungen;
QtMessageHandler frueher = nullptr;

void weitergeben(QtMsgType art, const QMessageLogContext& k, const QString& text) {
    if (frueher) {
        frueher(art, k, text);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(text));
    }
}

void beimStart(QtMsgType art, const QMessageLogContext& k, const QString& text) {
    if (art == QtFatalMsg) {
        QString grund;
        if (qEnvironmentVariableIsEmpty("DISPLAY") &&
            qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
            grund = QStringLiteral("weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt");
        } else if (!plattformMeldungen.isEmpty()) {
            grund = plattformMeldungen.first().text.simplified();
        } else {
            grund = text.section(QLatin1Char('\n'), 0, 0).simplified();
        }
        std::fprintf(stderr,
                     "telefongebuehren: keine Anzeige erreichbar (%s); in einer grafischen "
                     "Sitzung starten oder mit xvfb-run -a telefongebuehren\n",
                     qPrintable(grund));
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    plattformMeldungen.push_back({art, k.category, text});
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("telefongebuehren"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TG_VERSION));
    if (nurAuskunft(argc, argv)) {
        return auskunft(argc, argv);
    }
    // Through shared memory every frame on X11 waits for the server to take it, which wakes the
    // program once more each second the stopwatch shows; its few small figures go faster over
    // the socket. A choice made in the environment stands.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) {
        qputenv("QT_XCB_NO_MITSHM", "1");
    }
    // Every window's app_id on Wayland (and its desktop file on X11): the shell matches it to
    // the desktop entry of that name for the program's name and icon.
    QGuiApplication::setDesktopFileName(TG_APP_ID);
    frueher = qInstallMessageHandler(beimStart);
    QApplication qt(argc, argv);
    qInstallMessageHandler(frueher);
    if (const std::string zeile = zeichensatzAufUtf8(); !zeile.empty()) {
        std::fprintf(stderr, "%s\n", zeile.c_str());
    }
    for (const Meldung& m : std::exchange(plattformMeldungen, {})) {
        weitergeben(m.art, QMessageLogContext(nullptr, 0, nullptr, m.kategorie.constData()),
                    m.text);
    }
    qtAufDeutsch();
    QCommandLineParser p;
    optionen(p);
    p.process(qt);
    return OwlMain(argc, argv);
}
