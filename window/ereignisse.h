#pragma once

#include <QPoint>
#include <variant>

class TWindow;

// The messages a window's response table can route.
inline constexpr unsigned WM_CLOSE = 0x0010;
inline constexpr unsigned WM_COMMAND = 0x0111;
inline constexpr unsigned WM_TIMER = 0x0113;
inline constexpr unsigned WM_LBUTTONDOWN = 0x0201;

// One message as it reaches a window: a command carries the control's identifier and its
// notification code (0 for a click), a timer message its timer identifier, a button press
// its key flags and point.
struct TEventInfo {
    unsigned msg = 0;
    int id = 0;
    unsigned code = 0;
    QPoint punkt;
};

// A response table: message (and, for commands, identifier) to a member function of T.
template <class T> struct TResponseTableEntry {
    using Befehl = void (T::*)();
    using Zeitgeber = void (T::*)(unsigned);
    using Taste = void (T::*)(unsigned, const QPoint&);

    unsigned msg;
    int id;
    std::variant<Befehl, Zeitgeber, Taste> handler;

    // True when this entry took the message.
    bool bearbeite(T& ziel, const TEventInfo& info) const {
        if (info.msg != msg) {
            return false;
        }
        if (const auto* b = std::get_if<Befehl>(&handler)) {
            if (info.id != id || info.code != 0) {
                return false;
            }
            (ziel.**b)();
        } else if (const auto* z = std::get_if<Zeitgeber>(&handler)) {
            (ziel.**z)(static_cast<unsigned>(info.id));
        } else {
            (ziel.*std::get<Taste>(handler))(info.code, info.punkt);
        }
        return true;
    }
};

template <class T> constexpr TResponseTableEntry<T> EV_COMMAND(int id, void (T::*h)()) {
    return {WM_COMMAND, id, h};
}
template <class T> constexpr TResponseTableEntry<T> EV_WM_TIMER(void (T::*h)(unsigned)) {
    return {WM_TIMER, 0, h};
}
template <class T>
constexpr TResponseTableEntry<T> EV_WM_LBUTTONDOWN(void (T::*h)(unsigned, const QPoint&)) {
    return {WM_LBUTTONDOWN, 0, h};
}

// Looks `info` up in `tabelle`, in order; true when an entry took it.
template <class T, class Tabelle>
bool nachschlagen(const Tabelle& tabelle, T& ziel, const TEventInfo& info) {
    for (const auto& eintrag : tabelle) {
        if (eintrag.bearbeite(ziel, info)) {
            return true;
        }
    }
    return false;
}
