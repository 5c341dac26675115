#include <QApplication>

// The program's own entry, defined by the application.
int OwlMain(int argc, char* argv[]);

int main(int argc, char* argv[]) {
    QApplication qt(argc, argv);
    return OwlMain(argc, argv);
}
