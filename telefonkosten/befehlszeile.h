#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// What one run of the program writes and the status it ends with.
struct Ergebnis {
    int status = 0;
    std::string ausgabe; // standard output; empty when the status is 1
    std::string fehler;  // standard error, one line for each message
};

// The program for its command line `argumente` (without the program's name); a list named "-"
// is read from `eingabe`.
Ergebnis telefonkosten(const std::vector<std::string_view>& argumente, std::FILE* eingabe);
