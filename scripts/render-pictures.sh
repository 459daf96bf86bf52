#!/usr/bin/env bash
# Renders the program's icon from its SVG source in src/ui/app/obrazky. Run it after
# changing the source and commit the result: the build uses the rendered file and needs
# no renderer. (The background pictures need no rendering: the program draws them from
# their SVG sources for the screen's scale.) Needs rsvg-convert (librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../src/ui/app/obrazky"

rsvg-convert -w 64 -h 64 ikona.svg -o ikona.png
