/*
 * Builds the small serif face from glyph rows written as text, once, on the first call of
 * antiqua(). Letters and the slash are spelled out here, while the digits are copied from the cost
 * face and lengthened to this face's cell. Each glyph must end up with exactly `hoehe` rows, since
 * the Schrift constructor aborts the program otherwise.
 */
#include "schrift.h"

namespace bilder {

namespace {

// Capitals and digits on rows 0 to 6, small letters on rows 2 to 6, descenders on rows 7 and 8.
constexpr int hoehe = 9;

// `oben` places the first row: 'a' starts on row 2 and its five rows fill rows 2 to 6, while the
// seven of 'g' reach row 8.
Glyphe g(char c, int oben, std::string_view zeilen) {
    return glyphe(static_cast<unsigned char>(c), hoehe, oben, zeilen);
}

std::vector<Glyphe> glyphen() {
    std::vector<Glyphe> alle = {
        g('C', 0, ".#### #...# #.... #.... #.... #...# .###."),
        g('F', 0, "##### .#..# .#... .###. .#... .#... ###.."),
        g('M', 0, "##...## .##.##. .#.#.#. .#.#.#. .#...#. .#...#. ###.###"),
        g('N', 0, "##..## .##..# .#.#.# .#.#.# .#..## .#...# ###..#"),
        g('R', 0, "####. .#..# .#..# .###. .#.#. .#..# ###.#"),
        g('U', 0, "##...## .#...#. .#...#. .#...#. .#...#. .#...#. ..###.."),
        g('V', 0, "##...## .#...#. .#...#. ..#.#.. ..#.#.. ..#.#.. ...#..."),
        g('a', 2, ".##. ...# .### #..# .###"),
        g('b', 0, "##... .#... .###. .#..# .#..# .#..# .###."),
        g('c', 2, ".### #... #... #... .###"),
        g('d', 0, "..## ...# .### #..# #..# #..# .###"),
        g('e', 2, ".##. #..# #### #... .###"),
        g('g', 2, ".### #..# #..# #..# .### ...# .##."),
        g('h', 0, "##... .#... .###. .#..# .#..# .#..# ##.##"),
        g('i', 0, ".#. ... ##. .#. .#. .#. ###"),
        g('m', 2, "##.#.#. .##.#.# .#..#.# .#..#.# .#..#.#"),
        g('n', 2, "##.#. .##.# .#..# .#..# .#..#"),
        g('o', 2, ".##. #..# #..# #..# .##."),
        g('r', 2, "##.# .##. .#.. .#.. ###."),
        g('s', 2, ".### #... .##. ...# ###."),
        g('t', 1, ".#. ### .#. .#. .#. ..#"),
        g('y', 2, "##.## .#.#. .#.#. ..#.. ..#.. .#... ##..."),
        g('z', 2, "#### ..#. .#.. #... ####"),
        g('/', 0, "...# ...# ..#. ..#. .#.. .#.. #..."),
    };
    // The digits are those of the costs, so that a zone name and its costs read alike.
    for (unsigned char c = '0'; c <= '9'; ++c) {
        // A copy, as the cost face's own glyph must keep its 8 rows. The lookup is dereferenced
        // unchecked, so the cost face has to hold all ten digits.
        Glyphe ziffer = *kostenschrift().glyphe(c);
        // Adds the ninth row, empty and as wide as the digit.
        ziffer.zeilen.resize(hoehe, std::string(static_cast<std::size_t>(ziffer.breite()), '.'));
        alle.push_back(std::move(ziffer));
    }
    return alle;
}

} // namespace

const Schrift& antiqua() {
    // A blank moves the pen by 1 + 1 = 2 pixels. Being a local static, the face can call
    // kostenschrift() whatever the order in which files are initialised.
    static const Schrift schrift(hoehe, 1, 1, Stil::antiqua, 7, glyphen());
    return schrift;
}

} // namespace bilder
