/*
 * Gives each Angabe its printed name, indexing the table by enumerator value, so both must keep
 * the same order.
 */
#include "angaben.h"

namespace {

constexpr std::string_view namen[angaben] = {"beginn", "tagesart", "zeit",
                                             "zone",   "minuten",  "sekunden"};

} // namespace

std::string_view name(Angabe a) {
    return namen[static_cast<std::size_t>(a)];
}

std::string Angaben::genannt(Angabe a) const {
    return (option ? "--" : "Spalte ") + std::string(name(a));
}
