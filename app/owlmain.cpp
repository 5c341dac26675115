/*
 * Runs the application object and passes its final status back to main, ignoring the arguments.
 */
#include "tdrawapp.h"

int OwlMain(int, char*[]) {
    TDrawApp app;
    const int status = app.Run();
    return status;
}
