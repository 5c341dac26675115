/*
 * Looks up the embedded data by number and answers unknown numbers with an empty span or 0.
 */
#include "ressourcen.h"

namespace ressourcen {

std::span<const unsigned char> bitmap(int id) {
    // Ids count from 1, so id 1 is entry 0.
    if (id < 1 || static_cast<std::size_t>(id) > eingebettet::bilderAnzahl) {
        return {};
    }
    return eingebettet::bilder[static_cast<std::size_t>(id - 1)];
}

std::span<const unsigned char> icon(int id) {
    return id == 3 ? eingebettet::symbol : std::span<const unsigned char>();
}

float versalhoehe(int stil) {
    return stil >= 0 && stil < 3 ? eingebettet::versalhoehen[stil] : 0.0f;
}

} // namespace ressourcen
