#include "ressourcen.h"

#include "eingebettet.h"

namespace ressourcen {

std::span<const unsigned char> bitmap(int id) {
    if (id < 1 || static_cast<std::size_t>(id) > eingebettet::bilderAnzahl) {
        return {};
    }
    return eingebettet::bilder[id - 1];
}

std::span<const unsigned char> icon(int id) {
    return id == 3 ? eingebettet::symbol : std::span<const unsigned char>{};
}

} // namespace ressourcen
