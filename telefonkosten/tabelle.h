#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A table as spreadsheets write it for German users: fields separated by semicolons, records
// by line ends (CRLF, LF or CR), a field quoted with " when it holds one of them (a quote
// within it doubled). The bytes of the fields are kept as they came, in the file's encoding.
struct Tabelle {
    struct Feld {
        std::string text;
        bool zitiert = false;
    };
    struct Datensatz {
        std::vector<Feld> felder;
        std::size_t zeile = 0; // the line it begins on, from 1
    };

    // Reads `bytes`; empty lines are left out. Throws Eingabefehler, naming the line, for a
    // quote that is not closed or is followed by more text in its field.
    static Tabelle lesen(std::string_view bytes);

    // Appends the record of `felder` to `aus`, with the table's line end; a field is quoted as
    // it was, or when it has to be.
    void schreiben(std::string& aus, const std::vector<Feld>& felder) const;

    // The text of a field in UTF-8, whatever the file's encoding.
    std::string utf8(const Feld& f) const;

    std::vector<Datensatz> saetze;
    bool bom = false;              // it began with UTF-8's byte-order mark, which is written again
    bool utf8Kodiert = true;       // otherwise Windows-1252
    std::string zeilenende = "\n"; // the first one of the file
};
