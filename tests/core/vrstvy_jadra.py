#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The core's modules stand in layers, and an include only ever runs down: a module
includes its own files and those of the modules below it, never one above.

    vrstvy_jadra.py SRC_CORE
"""
import pathlib
import re
import sys

# From the bottom up. Modules on one line stand side by side and include none of each other.
VRSTVY = [
    ["platform"],
    ["course"],
    ["keyboard"],
    ["typing"],
    ["history"],
    ["tester"],
    ["profile"],
    ["classroom", "run"],
    ["exam"],
    ["app"],
]
PORADI = {modul: cislo for cislo, radek in enumerate(VRSTVY) for modul in radek}
INCLUDE = re.compile(r'^\s*#\s*include\s+"core/([a-z]+)/', re.MULTILINE)


def main():
    koren = pathlib.Path(sys.argv[1])
    chyby = []
    for soubor in sorted(koren.rglob("*")):
        if soubor.suffix not in (".h", ".cpp"):
            continue
        modul = soubor.relative_to(koren).parts[0]
        if modul not in PORADI:
            chyby.append(f"{soubor}: module '{modul}' has no layer")
            continue
        for cil in INCLUDE.findall(soubor.read_text(encoding="utf-8")):
            if cil == modul:
                continue
            if cil not in PORADI or PORADI[cil] >= PORADI[modul]:
                chyby.append(f"{soubor}: '{modul}' includes '{cil}', which is not below it")
    for chyba in chyby:
        print(chyba)
    print("FAIL" if chyby else "PASS")
    return 1 if chyby else 0


if __name__ == "__main__":
    sys.exit(main())
