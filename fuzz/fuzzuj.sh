#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# fuzz/fuzzuj.sh BUILD/fuzz/fuzz_TARGET [SECONDS]
# Fuzzes one target for SECONDS (default $FUZZ_SECONDS, else 30) from its seeds and old
# findings. A target may change its working folder, so every folder is passed absolute.
# New inputs and any crash go to BUILD/fuzz/prace/TARGET/; a crash fails the
# run with the fuzzer's report. Exits 77 (skipped) when the target is not built.
# FUZZ_VOLBY adds libFuzzer options (fuzzuj_pomalu.sh gives its limits so).
set -euo pipefail

binarka=$1
sekund=${2:-${FUZZ_SECONDS:-30}}
cil=${binarka##*/fuzz_}
zdroje=$(cd "$(dirname "$0")" && pwd)
prace=$(cd "$(dirname "$binarka")" && pwd)/prace/$cil

if [ ! -x "$binarka" ]; then
    echo "$binarka není sestaven (make fuzz)"
    exit 77
fi
mkdir -p "$prace/korpus" "$prace/nalezy"
korpusy=("$prace/korpus")
for slozka in "$zdroje/korpus/$cil" "$zdroje/nalezy/$cil"; do
    [ -d "$slozka" ] && korpusy+=("$slozka")
done

zaznam=$prace/posledni-beh.log
# shellcheck disable=SC2086 # FUZZ_VOLBY is a list of options
if "$binarka" -max_total_time="$sekund" -timeout=10 -print_final_stats=1 ${FUZZ_VOLBY:-} \
    -artifact_prefix="$prace/nalezy/" "${korpusy[@]}" >"$zaznam" 2>&1; then
    behu=$(sed -n 's/^stat::number_of_executed_units: *//p' "$zaznam")
    echo "$cil: $behu spuštění za $sekund s, žádný pád"
else
    tail -n 80 "$zaznam"
    echo "$cil: PÁD, vstup je v $prace/nalezy/; jako regresní případ patří do fuzz/nalezy/$cil/"
    exit 1
fi
