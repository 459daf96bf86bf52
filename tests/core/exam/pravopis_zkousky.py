#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every word of the exam's texts is one the Czech hunspell dictionary knows, or one of
the few below that belong in them though it does not. Words of one letter are not
checked (a letter names a class or a shape).

    pravopis_zkousky.py DATA/Zkousky.txt
"""
import re
import subprocess
import sys

POVOLENA = {
    "Lineo",  # a product line's name in the offer
    "Ing", "Mgr",  # titles before a name
    "zatravňovací", "zaklesávaly", "sebehodnoticí", "proletový", "pluhování",
    "carvingovému",
}


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        radky = [r for r in f.read().splitlines() if not r.startswith("#")]
    slova = {s for s in re.findall(r"\w+", "\n".join(radky).replace("=", " ")) if len(s) > 1}
    vystup = subprocess.run(["hunspell", "-d", "cs_CZ", "-l"], input="\n".join(sorted(slova)),
                            capture_output=True, text=True, check=True).stdout
    nezname = sorted(set(vystup.split()) - POVOLENA)
    assert not nezname, "not in the Czech dictionary: " + ", ".join(nezname)


if __name__ == "__main__":
    main()
