#pragma once

#include <QPoint>
#include <functional>

class QDialog;
class QMainWindow;
class QMenu;
class QObject;

// What the desktop and the browser do differently with the windows, each platform in its own
// file (window/plattform_desktop.cpp, web/plattform_web.cpp), picked by CMake. The desktop runs
// a nested event loop for each modal window; the browser has none, so its modal windows open
// and report when they close.
namespace plattform {

// Opens `dialog` modally and goes on with `weiter`, called once with the dialog's result when
// it has closed: on the desktop before this returns (exec), in the browser later (open and
// `finished`).
void modalOeffnen(QDialog& dialog, std::function<void(int)> weiter = {});

// Opens `menue` at `ort`, global, with the same modality as modalOeffnen; the menu goes when
// it has closed.
void menueOeffnen(QMenu* menue, QPoint ort);

// Goes on with `weiter` once no modal dialog is open: at once, or when the open one closes.
// `kontext` ends the wait when it goes.
void nachDemModalen(QObject* kontext, std::function<void()> weiter);

// The program's top-level window as the platform frames it: the window manager decorates it on
// the desktop; in the browser the page is the frame, its title the caption, and the client
// area fills the page's canvas.
void rahmenEinrichten(QMainWindow& rahmen);

} // namespace plattform
