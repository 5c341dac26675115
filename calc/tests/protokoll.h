#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fensterdienste.h"

// A stand-in for the main window: it supplies the field's text, the selection and a clock that
// the test sets, and records the enabling of Start and Stop, e.g. "Start aus".
class Protokoll : public Fensterdienste {
public:
    std::string feld;
    std::int16_t auswahl = -1;
    std::int32_t zeit = 1000;
    bool startAn = true;
    bool stopAn = true;
    std::vector<std::string> eintraege;

    void eingabeLesen(std::string& str) override { str = feld; }
    std::int16_t auswahlIndex() override { return auswahl; }
    void startAktivieren(bool aktiv) override {
        startAn = aktiv;
        eintraege.push_back(aktiv ? "Start an" : "Start aus");
    }
    void stopAktivieren(bool aktiv) override {
        stopAn = aktiv;
        eintraege.push_back(aktiv ? "Stop an" : "Stop aus");
    }
    std::int32_t uhr() override { return zeit; }

    // The requests since the last call, and forget them.
    std::vector<std::string> nehmen() { return std::exchange(eintraege, {}); }
};
