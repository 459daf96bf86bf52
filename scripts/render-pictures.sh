#!/usr/bin/env bash
# Renders the program's pictures from their SVG sources in src/ui/app/obrazky. Run it after
# changing a source and commit the results: the build uses the rendered files and needs
# no renderer. Needs rsvg-convert (librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../src/ui/app/obrazky"

rsvg-convert -w 510 -h 335 psaci-stroj.svg -o psaci-stroj.png
rsvg-convert -w 510 -h 341 klavesnice.svg -o klavesnice.png
rsvg-convert -w 64 -h 64 ikona.svg -o ikona.png

# The icon in the sizes of the desktop's hicolor theme.
for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "../../../../dist/ikony/${size}x${size}"
    rsvg-convert -w $size -h $size ikona.svg -o "../../../../dist/ikony/${size}x${size}/cz.tukal.Tukal.png"
done
