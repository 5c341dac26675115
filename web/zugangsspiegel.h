#pragma once

#include <QObject>
#include <string>

// What a screen reader learns of the program in a browser whose Qt has no accessibility layer
// for the web: the program's own accessible tree, sent to the page as it changes, where a
// hidden list of named elements with their roles and states mirrors it, and the program's
// announcements, which the page speaks through a polite live region. The page acts on the
// program through `handeln`.
class Zugangsspiegel : public QObject {
public:
    // Once, after the application is made.
    static void einrichten();
    // The mirrored element `id` was pressed ("druecken") or given a text ("text").
    static void handeln(unsigned id, const std::string& was, const std::string& text);
    // Something changed: the page gets the tree once the event under way is done.
    void vormerken();

private:
    using QObject::QObject;
    void spiegeln();

    bool vorgemerkt = false;
};
