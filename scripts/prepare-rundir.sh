#!/usr/bin/env bash
# Prepares the folder Ťukal runs in: refreshes the program's own course file and makes
# sure the learner's folders exist. The learner's data ("Uzivatele", "Testy") is never touched.
set -euo pipefail
rundir=$1
builddir=$2
mkdir -p "$rundir/Testy"
if [ -f "$builddir/data/Osnovy.dat" ]; then
    cp "$builddir/data/Osnovy.dat" "$rundir/Osnovy.dat.new"
    mv "$rundir/Osnovy.dat.new" "$rundir/Osnovy.dat"
fi
