#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Ťukal need.
# Does nothing (and asks for nothing) when they are all present already.
set -euo pipefail

packages=(
    cmake g++ make ccache pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev
    qt6-charts-dev libqt6opengl6-dev  # the charts need the OpenGL module's CMake files
    libbenchmark-dev
    fonts-liberation fonts-comic-neue
    # the course check spells every text of the course with the Czech dictionary
    hunspell hunspell-cs
    # the tests that drive the real program under Xvfb with real key presses
    xvfb xdotool x11-utils x11-xkb-utils dbus-daemon at-spi2-core python3
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
