#include <QApplication>

// The program's own entry, defined by the application.
int OwlMain(int argc, char* argv[]);

int main(int argc, char* argv[]) {
    // Every window's app_id on Wayland (and its desktop file on X11): the shell matches it to
    // the desktop entry of that name for the program's name and icon.
    QGuiApplication::setDesktopFileName(TG_APP_ID);
    QApplication qt(argc, argv);
    return OwlMain(argc, argv);
}
