#pragma once

class QWidget;

// True while a modal dialog that `w` is not part of is open: the mouse and the keys cannot reach
// `w` then, but assistive technology's commands can. Every control of the main window asks this
// before it acts on such a command.
bool hinterModalemDialog(const QWidget* w);
