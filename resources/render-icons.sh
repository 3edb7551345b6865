#!/bin/sh
# Regenerates the bitmaps in this folder from their sources:
#   tabuloscope.svg    -> icon-32.png
#   tabuloscope-16.svg -> icon-16.png (pixel-placed; the smooth drawing blurs at 16 px)
#   (generated)        -> about-background.bmp
# Needs rsvg-convert (librsvg2-bin) and ImageMagick (convert, or magick for version 7).
set -eu
cd "$(dirname "$0")"

if command -v magick >/dev/null 2>&1; then
    im=magick
else
    im=convert
fi

# 16 colours at most, palette PNG with one transparent entry; -strip drops the
# timestamps so a rerun gives identical files.
render_icon() {
    rsvg-convert -w "$2" -h "$2" "$1" | $im png:- -strip -colors 16 "PNG8:$3"
}
render_icon tabuloscope.svg 32 icon-32.png
render_icon tabuloscope-16.svg 16 icon-16.png

# Light grey #D4D4D4 with fixed-seed noise of up to 3 levels per channel: too faint
# to see, but it keeps the file a genuine 24-bit colour bitmap.
$im -size 269x45 xc:'#D4D4D4' -seed 4 -fx 'u + (floor(rand()*7) - 3)/255' \
    -alpha off -depth 8 -type TrueColor BMP3:about-background.bmp
