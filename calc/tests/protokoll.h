#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fensterdienste.h"

// A stand-in for the main window: it supplies the field's text, the selection and a clock that
// the test sets, and records every request in order, e.g. "Text2 16 @410,386".
class Protokoll : public Fensterdienste {
public:
    std::string feld;
    std::int16_t auswahl = -1;
    std::int32_t zeit = 1000;
    bool startAn = true;
    bool stopAn = true;
    int piepser = 0;
    int falscheSchrift = 0;
    bool aufzeichnen = true;
    std::vector<std::string> eintraege;

    void Text(const char* Ausgabe, const char* SchriftArt, std::int16_t SchriftGroesse,
              std::int16_t posx, std::int16_t posy) override {
        text("Text \"" + std::string(Ausgabe) + "\"", SchriftArt, SchriftGroesse, posx, posy);
    }
    void Text2(std::int32_t Ausgabe, const char* SchriftArt, std::int16_t SchriftGroesse,
               std::int16_t posx, std::int16_t posy) override {
        text("Text2 " + std::to_string(Ausgabe), SchriftArt, SchriftGroesse, posx, posy);
    }
    void Text3(std::int16_t Ausgabe, const char* SchriftArt, std::int16_t SchriftGroesse,
               std::int16_t posx, std::int16_t posy) override {
        text("Text3 " + std::to_string(Ausgabe), SchriftArt, SchriftGroesse, posx, posy);
    }
    void Text4(std::int32_t Ausgabe, const char* SchriftArt, std::int16_t SchriftGroesse,
               std::int16_t posx, std::int16_t posy) override {
        text("Text4 " + std::to_string(Ausgabe), SchriftArt, SchriftGroesse, posx, posy);
    }
    void Text5(std::int16_t Ausgabe, const char* SchriftArt, std::int16_t SchriftGroesse,
               std::int16_t posx, std::int16_t posy) override {
        text("Text5 " + std::to_string(Ausgabe), SchriftArt, SchriftGroesse, posx, posy);
    }
    // The widths of the window's face: 9 pixels a digit, 4.5 a comma, blank or full stop.
    std::int16_t Breite(const char* Ausgabe, const char*, std::int16_t) override {
        int halbe = 0;
        for (const char* c = Ausgabe; *c; ++c) {
            switch (*c) {
            case ',':
            case ' ':
            case '.':
                halbe += 9;
                break;
            case 'D':
                halbe += 26;
                break;
            case 'M':
                halbe += 32;
                break;
            case 'S':
                halbe += 20;
                break;
            default:
                halbe += 18;
            }
        }
        return static_cast<std::int16_t>((halbe + 1) / 2);
    }
    void Weiss(std::int16_t links, std::int16_t rechts, const char* SchriftArt,
               std::int16_t SchriftGroesse, std::int16_t posy) override {
        text("Weiss bis " + std::to_string(rechts), SchriftArt, SchriftGroesse, links, posy);
    }

    void eingabeLesen(std::string& str) override { str = feld; }
    void eingabeLeeren() override {
        feld.clear();
        notiere("Leeren");
    }
    std::int16_t auswahlIndex() override { return auswahl; }
    void startAktivieren(bool aktiv) override {
        startAn = aktiv;
        notiere(aktiv ? "Start an" : "Start aus");
    }
    void stopAktivieren(bool aktiv) override {
        stopAn = aktiv;
        notiere(aktiv ? "Stop an" : "Stop aus");
    }
    std::int32_t uhr() override { return zeit; }
    void piep() override {
        ++piepser;
        notiere("Piep");
    }

    // The requests since the last call, and forget them.
    std::vector<std::string> nehmen() {
        auto alle = std::move(eintraege);
        eintraege.clear();
        return alle;
    }

private:
    void notiere(std::string eintrag) {
        if (aufzeichnen) {
            eintraege.push_back(std::move(eintrag));
        }
    }
    void text(std::string was, const char* SchriftArt, std::int16_t SchriftGroesse,
              std::int16_t posx, std::int16_t posy) {
        if (std::strcmp(SchriftArt, "Times New Roman") != 0 || SchriftGroesse != 20) {
            ++falscheSchrift;
        }
        notiere(was + " @" + std::to_string(posx) + "," + std::to_string(posy));
    }
};
