#!/usr/bin/env bash
# The scalable icon is a well-formed SVG document on a 32 x 32 canvas that renders, with the
# renderer the desktops use for icons, as the icon drawn at that size: at 32 and at 64 pixels
# its colours match the plain icon and the one drawn at twice the density.
# Usage: svg_test.sh BUILD_DIR
here=$(dirname "$0")
source "$here/common.sh"
build=$1
svg=$build/resources/icons/hicolor/scalable/apps/telefongebuehren.svg

for tool in xmllint rsvg-convert convert compare; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup.sh installs it)"
done
make_scratch
[ -s "$svg" ] || fail "no $svg"
xmllint --noout "$svg" || fail "$svg is not well-formed XML"
root=$(xmllint --xpath 'concat(namespace-uri(/*), " ", local-name(/*), " ", /*/@viewBox)' "$svg")
[ "$root" = "http://www.w3.org/2000/svg svg 0 0 32 32" ] || fail "root element: $root"
# Nothing outside the document: no links, scripts, raster images or text left to a font.
for element in script image text use a; do
  [ "$(xmllint --xpath "count(//*[local-name()='$element'])" "$svg")" = 0 ] ||
    fail "the icon holds <$element>"
done

# compare_with SIZE REFERENCE: the rendering at SIZE differs from REFERENCE in few pixels.
compare_with() {
  local size=$1 reference=$2 differing
  rsvg-convert -w "$size" -h "$size" -b white "$svg" -o "$SCRATCH/svg$size.png" ||
    fail "rsvg-convert cannot render the icon"
  convert "$reference" -background white -flatten "$SCRATCH/ref$size.png"
  # The edges are smoothed and the lettering's outlines are not the pixel glyphs: a pixel
  # counts as different only when it is far from the reference colour.
  # compare exits 1 when the pictures differ at all; the count is what matters.
  differing=$(compare -metric AE -fuzz 40% "$SCRATCH/svg$size.png" "$SCRATCH/ref$size.png" \
    null: 2>&1 || true)
  differing=${differing%.*}
  echo "at $size pixels: $differing of $((size * size)) pixels far from the drawn icon"
  [ "$differing" -le $((size * size / 12)) ] || fail "the SVG at $size pixels is not the icon"
}
compare_with 32 "$build/resources/programm.ico"
compare_with 64 "$build/resources/programm@2x.png"
