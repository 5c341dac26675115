#include "ressourcen.h"

namespace ressourcen {

std::span<const unsigned char> bitmap(int) {
    return {};
}
std::span<const unsigned char> icon(int) {
    return {};
}

} // namespace ressourcen
