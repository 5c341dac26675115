#pragma once

#include <stdexcept>
#include <string>

// A bad input: its one line of message names the value. The program ends with status 1 on it
// and writes nothing to standard output.
class Eingabefehler : public std::runtime_error {
public:
    explicit Eingabefehler(const std::string& meldung) : std::runtime_error(meldung) {}
};
