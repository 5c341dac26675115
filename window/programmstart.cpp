#include <QApplication>

// The program's own entry, defined by the application.
int OwlMain(int argc, char* argv[]);

int main(int argc, char* argv[]) {
    // Through shared memory every frame on X11 waits for the server to take it, which wakes the
    // program once more each second the stopwatch shows; its few small figures go faster over
    // the socket. A choice made in the environment stands.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) {
        qputenv("QT_XCB_NO_MITSHM", "1");
    }
    // Every window's app_id on Wayland (and its desktop file on X11): the shell matches it to
    // the desktop entry of that name for the program's name and icon.
    QGuiApplication::setDesktopFileName(TG_APP_ID);
    QApplication qt(argc, argv);
    return OwlMain(argc, argv);
}
