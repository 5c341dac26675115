#pragma once

#include <QElapsedTimer>
#include <atomic>
#include <canberra.h>
#include <condition_variable>
#include <mutex>
#include <vector>

// A stand-in for the sound library, built as a library of the same name and soname, so that
// the program's loader takes it in place of the real one; the test supplies the platform's beep
// itself. It counts what the beep asks of them, and it can fail or hang as a sound server does.
namespace attrappe {

enum Art { gut, oeffnenScheitert, spielenScheitert, oeffnenHaengt, spielenHaengt };

extern std::mutex& sperre;
extern Art art;
extern int geoeffnet, gespielt, abgebrochen, haengend, zerstoert;
// Raised to let every hung call go on.
extern bool los;
extern std::atomic<int> glocken;
// When each beep began through the sound library and each platform beep sounded, in ms of
// `uhr`.
extern QElapsedTimer uhr;
extern std::vector<qint64>& klaenge;
extern std::vector<qint64>& glockenUm;

void setzen(Art a);
void loslassen();
// Reports the end of every beep sounding.
void verklingen();
int zaehler(int& z);

} // namespace attrappe
