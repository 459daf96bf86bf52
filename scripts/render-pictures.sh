#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the program's pictures from their SVG sources in src/ui/app/obrazky. Run it after
# changing a source and commit the results: the build uses the rendered files and needs
# no renderer. The background pictures are rendered for the screen scales 1 (PNG, which
# Qt reads without its image plugins), 1.5, 2 and 3 ("name@2x.jpg"), and the program picks
# the one for the screen it is on, so they are sharp at every scale. Needs rsvg-convert
# (librsvg2-bin) and ImageMagick's convert.
set -euo pipefail
cd "$(dirname "$0")/../src/ui/app/obrazky"

jpeg() { # source width height target
    rsvg-convert -w "$2" -h "$3" "$1" -o "$4.png"
    convert "$4.png" -strip -quality 90 -sampling-factor 4:4:4 "$4"
    rm "$4.png"
}

# source, name, width and height in logical pixels
for obrazek in "psaci-stroj 510 335" "klavesnice 510 341"; do
    read -r jmeno sirka vyska <<<"$obrazek"
    rsvg-convert -w "$sirka" -h "$vyska" "$jmeno.svg" -o "$jmeno.png"
    for meritko in 1.5 2 3; do
        # Rounded up, as the program sizes its pixmaps.
        w=$(awk -v a="$sirka" -v m="$meritko" 'BEGIN { v = a * m; print (v == int(v)) ? v : int(v) + 1 }')
        h=$(awk -v a="$vyska" -v m="$meritko" 'BEGIN { v = a * m; print (v == int(v)) ? v : int(v) + 1 }')
        jpeg "$jmeno.svg" "$w" "$h" "$jmeno@${meritko}x.jpg"
    done
done
rsvg-convert -w 64 -h 64 ikona.svg -o ikona.png

# The icon in the sizes of the desktop's hicolor theme.
# 16 pixels have their own drawing, in which the caron of Ť still shows.
for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "../../../../dist/ikony/${size}x${size}"
    zdroj=ikona.svg
    [ "$size" = 16 ] && zdroj=../../../../dist/ikony/ikona-16.svg
    rsvg-convert -w $size -h $size "$zdroj" -o "../../../../dist/ikony/${size}x${size}/cz.tukal.Tukal.png"
done
