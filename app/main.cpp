/*
 * Shows the program's title in a label and returns the event loop's status once it ends.
 */
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel label("Telefongebühren ab 1. Juli 1996");
    label.show();
    return app.exec();
}
