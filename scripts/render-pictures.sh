#!/usr/bin/env bash
# Renders the program's pictures from their SVG sources in src/ui/app/obrazky. Run it after
# changing a source and commit the results: the build uses the rendered files and needs
# no renderer. Needs rsvg-convert (librsvg2-bin) and ImageMagick's convert.
set -euo pipefail
cd "$(dirname "$0")/../src/ui/app/obrazky"

jpeg() { # source width height target
    rsvg-convert -w "$2" -h "$3" "$1" -o "$4.png"
    convert "$4.png" -strip -quality 90 -sampling-factor 4:4:4 "$4"
    rm "$4.png"
}

jpeg psaci-stroj.svg 510 335 psaci-stroj.jpg
jpeg klavesnice.svg 510 341 klavesnice.jpg
rsvg-convert -w 64 -h 64 ikona.svg -o ikona.png

# The icon in the sizes of the desktop's hicolor theme.
for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "../../../../dist/ikony/${size}x${size}"
    rsvg-convert -w $size -h $size ikona.svg -o "../../../../dist/ikony/${size}x${size}/cz.tukal.Tukal.png"
done
