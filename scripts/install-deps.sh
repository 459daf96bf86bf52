#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages that Ťukal needs for one purpose:
#   install-deps.sh program   building, running and packaging it (`make run`, `make deb`)
#   install-deps.sh test      that and everything the tests use (`make test`); the default
#   install-deps.sh bench     that and what the measurements use (`make bench`)
# Does nothing (and asks for nothing) when they are all present already.
set -euo pipefail

program=(
    cmake g++ make ccache pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    # the font configuration, read on a second core while the program starts
    libfontconfig-dev
    # the statistics' charts (they need the OpenGL module's CMake files)
    qt6-charts-dev libqt6opengl6-dev
    # spoken guidance: Qt's speech module, its speech-dispatcher plugin and a Czech voice
    # (speech-dispatcher speaks through espeak-ng only with its output module)
    qt6-speech-dev qt6-speech-speechd-plugin speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
    # (Debian 12's speech module finds its CMake files only beside the QML ones)
    qt6-declarative-dev
    # the teacher's password hash
    libsodium-dev
    # what Ťukal loads at run time: the X platform plugin, Qt's Czech texts, the fonts
    qt6-qpa-plugins qt6-translations-l10n fonts-liberation fonts-comic-neue
    # the Debian package's library dependencies (dpkg-shlibdeps)
    dpkg-dev
)
# The real program under Xvfb with real key presses, read back over the accessibility bus:
# the tests drive it so, and the start-up measurement starts it so.
xvfb=(
    xvfb x11-xkb-utils libx11-6 libxkbcommon0 dbus-daemon at-spi2-core
    python3 python3-xlib python3-gi gir1.2-atspi-2.0
)
benchmarks=(libbenchmark-dev)
tests=(
    "${xvfb[@]}"
    # `make test` builds the benchmarks too, so that they keep compiling
    "${benchmarks[@]}"
    # the checks of what is installed, and of the Debian package
    desktop-file-utils appstream groff-base lintian
    # fuzzing the file readers: clang with libFuzzer and the sanitizers' runtimes
    clang libclang-rt-14-dev
    # the course check spells every text of the course with the Czech dictionary
    hunspell hunspell-cs
    # the certificates and class reports are read back as text and as pictures
    poppler-utils
    # the keyboard table is checked against the X11 Czech keymap
    libxkbcommon-dev
)

case "${1:-test}" in
program) packages=("${program[@]}") ;;
test) packages=("${program[@]}" "${tests[@]}") ;;
bench) packages=("${program[@]}" "${xvfb[@]}" "${benchmarks[@]}") ;;
*)
    echo "usage: $0 [program|test|bench]" >&2
    exit 2
    ;;
esac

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
