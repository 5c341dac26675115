/*
 * Holds the face of the cost figures, built once on the first call and shared by reference
 * afterwards; the serif face takes its digits from here, so a changed digit shows in both.
 */
#include "schrift.h"

namespace bilder {

namespace {

// One row more than the digits need, for the lower half of the comma, which inks rows 6 and 7.
constexpr int hoehe = 8;

Glyphe k(char c, std::string_view zeilen) {
    return glyphe(static_cast<unsigned char>(c), hoehe, 0, zeilen);
}

} // namespace

const Schrift& kostenschrift() {
    // With gap 1 a digit advances 5 pixels and the comma 2, so "12,50" is 5 + 5 + 2 + 5 + 5 - 1 =
    // 21 wide. A blank is 4 wide like a digit and keeps columns aligned.
    static const Schrift schrift(hoehe, 1, 4, Stil::grotesk, 7,
                                 {
                                     k('0', ".##. #..# #..# #..# #..# #..# .##."),
                                     k('1', "..#. .##. #.#. ..#. ..#. ..#. ####"),
                                     k('2', ".##. #..# ...# ..#. .#.. #... ####"),
                                     k('3', ".##. #..# ...# .##. ...# #..# .##."),
                                     k('4', "..#. .##. #.#. #.#. #### ..#. ..#."),
                                     k('5', "#### #... ###. ...# ...# #..# .##."),
                                     k('6', ".##. #... #... ###. #..# #..# .##."),
                                     k('7', "#### ...# ..#. ..#. .#.. .#.. .#.."),
                                     k('8', ".##. #..# #..# .##. #..# #..# .##."),
                                     k('9', ".##. #..# #..# .### ...# ...# .##."),
                                     k(',', ". . . . . . # #"),
                                 });
    return schrift;
}

} // namespace bilder
