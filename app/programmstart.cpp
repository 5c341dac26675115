#include <QApplication>
#include <QCommandLineParser>
#include <QList>
#include <QScreen>
// The browser's Qt has no threads.
#if QT_CONFIG(thread)
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
#include <private/qthreadpool_p.h>
#endif
#endif
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#endif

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

// Qt's own options that take a value as the next argument.
constexpr std::string_view qtOptionenMitWert[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin",    "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display",   "name",
    "title",       "geometry",           "style",         "stylesheet"};

// One of them as the last argument, where Qt takes it for no option of its own and the parser
// for a row of unknown one-letter options; null when there is none.
const char* ohneWert(int argc, char* argv[]) {
    if (argc < 2) {
        return nullptr;
    }
    std::string_view a = argv[argc - 1];
    const char* option = argv[argc - 1];
    a.remove_prefix(a.starts_with("--") ? 2 : a.starts_with('-') ? 1 : a.size());
    for (const std::string_view o : qtOptionenMitWert) {
        if (a == o) {
            return option;
        }
    }
    return nullptr;
}

// Help and the version end the program through the C library's exit; what they wrote is still
// in the buffer of standard output then. A write that fails there (a full disk, a closed pipe)
// ends with 1.
void ausgabePruefen() {
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fputs("telefongebuehren: die Ausgabe ließ sich nicht schreiben\n", stderr);
        std::_Exit(EXIT_FAILURE);
    }
}

int auskunft(int argc, char* argv[]) {
    // With the application of a window, whose options --help-all lists, on the platform that
    // needs no display: a -platform given before is overruled by the last one.
    std::vector<char*> argumente(argv, argv + argc);
    char platform[] = "-platform";
    char offscreen[] = "offscreen";
    argumente.push_back(platform);
    argumente.push_back(offscreen);
    argumente.push_back(nullptr);
    int anzahl = argc + 2;
    // What the platform reports on its way up (an unset XDG_RUNTIME_DIR, say) is nothing to the
    // reader of the help.
    const QtMessageHandler vorher =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QApplication qt(anzahl, argumente.data());
    qInstallMessageHandler(vorher);
    qtAufDeutsch();
    QCommandLineParser p;
    optionen(p);
    std::atexit(ausgabePruefen);
    // An unknown option beside them is named, and ends with 1.
    p.process(qt);
    return EXIT_SUCCESS;
}

// A QT_SCALE_FACTOR that is no finite number from 0.25 to 8 would give a window of no size or
// one of thousands of pixels: it is left out, with one line.
void skalaPruefen() {
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        return;
    }
    const QByteArray wert = qgetenv("QT_SCALE_FACTOR");
    bool zahl = false;
    const double f = wert.trimmed().toDouble(&zahl);
    if (wert.trimmed().isEmpty() || (zahl && std::isfinite(f) && f >= 0.25 && f <= 8)) {
        return;
    }
    std::fprintf(stderr,
                 "telefongebuehren: QT_SCALE_FACTOR=%s übergangen, erlaubt sind Zahlen von "
                 "0,25 bis 8\n",
                 wert.constData());
    qunsetenv("QT_SCALE_FACTOR");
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

[[noreturn]] void keineAnzeige(const QString& grund) {
    std::fprintf(stderr,
                 "telefongebuehren: keine Anzeige erreichbar (%s); in einer grafischen "
                 "Sitzung starten oder mit xvfb-run -a telefongebuehren\n",
                 qPrintable(grund));
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

// The platform plugin asked for, empty for Qt's choice.
QString plattform(int argc, char* argv[]) {
    QString name = qEnvironmentVariable("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "-platform" || a == "--platform") {
            name = QString::fromLocal8Bit(argv[i + 1]);
        }
    }
    return name.section(QLatin1Char(':'), 0, 0);
}

// The first of Qt's reports that names a cause. Two name none: the note that the runtime
// directory is unset, which comes first wherever XDG_RUNTIME_DIR is missing, and Qt 6.8's note
// that the locale is not UTF-8, which comes where no UTF-8 locale could be loaded (under a tight
// limit of memory, say).
QString ersteUrsache() {
    for (const Meldung& m : plattformMeldungen) {
        if (!m.text.startsWith(QLatin1String("QStandardPaths:")) &&
            !m.text.startsWith(QLatin1String("Detected locale"))) {
            return m.text.section(QLatin1Char('\n'), 0, 0).simplified();
        }
    }
    return {};
}

QString gewaehltePlattform;

[[noreturn]] void zuWenigSpeicher() {
    std::fputs("telefongebuehren: zu wenig Speicher für Fenster und Threads (ulimit -v?)\n",
               stderr);
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

// Under a tight limit of address space Qt fails at many places as it starts, and at some of them
// it crashes or waits for ever. What it takes from here until the window shows (its plugins,
// fonts, threads and backing stores: 42 MB with Qt 6.4, 46 MB with Qt 6.8) is asked for at once
// instead, with a little to spare, and given back.
void adressraumPruefen() {
#if defined(__linux__)
    constexpr std::size_t bedarf = 48 * 1024 * 1024;
    void* platz =
        mmap(nullptr, bedarf, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (platz == MAP_FAILED) {
        zuWenigSpeicher();
    }
    munmap(platz, bedarf);
#endif
}

void beimStart(QtMsgType art, const QMessageLogContext& k, const QString& text) {
    if (art == QtFatalMsg) {
        const bool fenstersystem = gewaehltePlattform.isEmpty() ||
                                   gewaehltePlattform == QLatin1String("xcb") ||
                                   gewaehltePlattform.startsWith(QLatin1String("wayland"));
        QString grund;
        if (fenstersystem && qEnvironmentVariableIsEmpty("DISPLAY") &&
            qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
            grund = QStringLiteral("weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt");
        } else {
            grund = ersteUrsache();
        }
        if (grund.isEmpty()) {
            grund = text.section(QLatin1Char('\n'), 0, 0).simplified();
        }
        keineAnzeige(grund);
    }
    // Qt waits for some of the threads it makes as it starts (its D-Bus connection's): one it
    // could not make would leave it waiting for ever.
    if (text.startsWith(QLatin1String("QThread::start: Thread creation error"))) {
        zuWenigSpeicher();
    }
    plattformMeldungen.push_back({art, k.category, text});
}

// Some plugins (linuxfb without a frame buffer, vnc of size 0x0) start without a screen, or
// with one of no area, and Qt would abort at the first window or wait for ever.
void bildschirmPruefen() {
    const QScreen* s = QGuiApplication::primaryScreen();
    if (s && !s->geometry().isEmpty()) {
        return;
    }
    QString grund = ersteUrsache();
    if (grund.isEmpty() || s) {
        grund = s ? QStringLiteral("der Bildschirm hat keine Fläche")
                  : QStringLiteral("kein Bildschirm");
    }
    keineAnzeige(grund);
}

#if QT_CONFIG(thread)

// The pools Qt paints large areas in: its global one and, from Qt 6.6 on, one of its own for
// painting, whose threads have the usual stack.
std::vector<QThreadPool*> malPools() {
    std::vector<QThreadPool*> pools{QThreadPool::globalInstance()};
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    if (QThreadPool* fuersMalen = QThreadPoolPrivate::qtGuiInstance();
        fuersMalen && fuersMalen != pools.front()) {
        pools.push_back(fuersMalen);
    }
#endif
    return pools;
}

// Qt paints large areas in threads of its pools and waits for them, and it waits as well for the
// thread of its D-Bus connections, made at their first use; a thread that cannot be made (under a
// tight limit of address space, say) leaves it waiting for ever. Both kinds are tried here, side
// by side, and the C library keeps their stacks for the threads that follow: each pool's one
// thread, of a small stack, made here for good, and later D-Bus's, of the usual stack. When one
// cannot be made, or there is not room besides for what the windows take as they show (their
// pictures, fonts and backing stores; a failed allocation there ends the program in Qt or leaves
// it without a window), the program ends with one line.
void speicherPruefen() {
    const std::vector<QThreadPool*> pools = malPools();
    for (QThreadPool* pool : pools) {
        pool->setStackSize(512 * 1024);
        pool->setExpiryTimeout(-1);
        pool->setMaxThreadCount(1);
    }
    // Qt reports a thread it could not make, and the program's line says it instead.
    const QtMessageHandler vorher =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QSemaphore weiter;
    std::vector<std::unique_ptr<QThread>> probe;
    probe.emplace_back(QThread::create([&weiter] { weiter.acquire(); }));
    for (std::size_t i = 0; i < pools.size(); ++i) {
        probe.emplace_back(QThread::create([] {}));
        probe.back()->setStackSize(512 * 1024);
    }
    bool alle = true;
    for (const auto& t : probe) {
        t->start();
        alle = alle && (t->isRunning() || t->isFinished());
    }
    weiter.release();
    for (const auto& t : probe) {
        t->wait();
    }
    qInstallMessageHandler(vorher);
    if (!alle) {
        zuWenigSpeicher();
    }
    // A pool does not report a thread it could not make: its first task is waited for.
    for (QThreadPool* pool : pools) {
        const auto bereit = std::make_shared<QSemaphore>();
        pool->start([bereit] { bereit->release(); });
        if (!bereit->tryAcquire(1, 5000)) {
            zuWenigSpeicher();
        }
    }
    constexpr std::size_t spielraum = 16 * 1024 * 1024;
    void* platz = std::malloc(spielraum);
    if (!platz) {
        zuWenigSpeicher();
    }
    std::free(platz);
}
#endif

} // namespace

int main(int argc, char* argv[]) {
#if defined(__GLIBC__)
    // The C library gives each new thread that allocates an arena of its own, and reserves 64 MB
    // of address space for each: under a limit of address space that, not the memory used, is
    // what runs out, and GLib ends the program where an allocation fails. The program's few
    // threads allocate little, and share the main arena.
    mallopt(M_ARENA_MAX, 1);
#endif
    QCoreApplication::setApplicationName(QStringLiteral("telefongebuehren"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TG_VERSION));
    if (const char* option = ohneWert(argc, argv)) {
        std::fprintf(stderr, "telefongebuehren: der Option %s fehlt ihr Wert\n", option);
        return EXIT_FAILURE;
    }
    if (nurAuskunft(argc, argv)) {
        return auskunft(argc, argv);
    }
    skalaPruefen();
    // Through shared memory every frame on X11 waits for the server to take it, which wakes the
    // program once more each second the stopwatch shows; its few small figures go faster over
    // the socket. A choice made in the environment stands.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) {
        qputenv("QT_XCB_NO_MITSHM", "1");
    }
    // Every window's app_id on Wayland (and its desktop file on X11): the shell matches it to
    // the desktop entry of that name for the program's name and icon.
    QGuiApplication::setDesktopFileName(TG_APP_ID);
    gewaehltePlattform = plattform(argc, argv);
    const std::string zeichensatz = zeichensatzAufUtf8();
    adressraumPruefen();
    frueher = qInstallMessageHandler(beimStart);
    QApplication qt(argc, argv);
    bildschirmPruefen();
#if QT_CONFIG(thread)
    speicherPruefen();
#endif
    qInstallMessageHandler(frueher);
    if (!zeichensatz.empty()) {
        std::fprintf(stderr, "%s\n", zeichensatz.c_str());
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
