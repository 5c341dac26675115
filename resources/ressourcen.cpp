#include "ressourcen.h"

#include "eingebettet.h"

namespace ressourcen {

std::span<const unsigned char> bitmap(int id) {
    return bitmap(id, 1);
}

std::span<const unsigned char> bitmap(int id, int faktor) {
    if (id < 1 || static_cast<std::size_t>(id) > eingebettet::bilderAnzahl) {
        return {};
    }
    const auto i = static_cast<std::size_t>(id - 1);
    switch (faktor) {
    case 1:
        return eingebettet::bilder[i];
    case 2:
        return eingebettet::bilder2x[i];
    case 3:
        return eingebettet::bilder3x[i];
    default:
        return {};
    }
}

std::span<const unsigned char> icon(int id) {
    return icon(id, 1);
}

std::span<const unsigned char> icon(int id, int faktor) {
    if (id != 3) {
        return {};
    }
    switch (faktor) {
    case 1:
        return eingebettet::symbol;
    case 2:
        return eingebettet::symbol2x;
    case 3:
        return eingebettet::symbol3x;
    default:
        return {};
    }
}

} // namespace ressourcen
