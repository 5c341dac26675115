#pragma once

#include <string>
#include <string_view>
#include <vector>

// The cost of every call of a list: the same table with the column `kosten` added and, with
// `summe`, a last line of the total. The whole list is read and priced before anything is
// returned. Throws Eingabefehler for the first bad line, naming it; `warnungen` receives a line
// for each call before the tariffs applied.
std::string liste(std::string_view bytes, bool summe, std::vector<std::string>& warnungen);
