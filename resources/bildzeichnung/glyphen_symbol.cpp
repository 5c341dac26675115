/*
 * Supplies the icon's lettering as a face built once, on first use, with just the characters that
 * the icon's two texts need; any other character would be drawn as a gap.
 */
#include "schrift.h"

namespace bilder {

// The lettering of the icon: 9 rows, small letters from row 3.
const Schrift& symbolschrift() {
    constexpr int h = 9;
    // "Mirkel" takes 21 pixels of glyphs and 5 of gaps, 26 in all, which bounds how wide a letter
    // may become in the 32-pixel icon.
    static const Schrift schrift(
        h, 1, 2, Stil::grotesk, 9,
        {
            glyphe('M', h, 0,
                   "#.....# ##...## #.#.#.# #..#..# #.....# #.....# #.....# #.....# #.....#"),
            glyphe('i', h, 1, "# . # # # # # #"),
            glyphe('r', h, 3, "#.## ##.. #... #... #... #..."),
            glyphe('k', h, 0, "#... #... #... #..# #.#. ##.. ##.. #.#. #..#"),
            glyphe('e', h, 3, ".##. #..# #### #... #..# .##."),
            glyphe('l', h, 0, "# # # # # # # # #"),
            glyphe('9', h, 0, ".###. #...# #...# #...# .#### ....# ....# #...# .###."),
            glyphe('6', h, 0, ".###. #...# #.... #.... ####. #...# #...# #...# .###."),
        });
    return schrift;
}

} // namespace bilder
