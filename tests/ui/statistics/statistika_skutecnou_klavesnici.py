#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The learner's history in the real program under Xvfb with the Czech layout and real key
presses, read back as a screen reader reads it: a copy exercise typed with a capital typed
small and a dead-key character mistyped, then the statistics window (F4) with the new
result and the characters mistyped and what was typed instead. Skips (exit 77) where
Xvfb, the X tools, the accessibility bus or the driver module are missing.

    statistika_skutecnou_klavesnici.py TUKAL_EXECUTABLE XDRIVE_FOLDER
"""
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support", "ui"))
from ridic import (  # noqa: E402
    klavesa_hlavniho_okna, priprav, relace, spust_jako,
    uzly, zaloz_profil, zavri)

CVICENI, VYSLEDEK = "Cvičení 1", "Vyhodnocení cvičení"
STATISTIKA = "Statistika – Eva"
TEXT = "Čó a"


def osnovy(zaznamy):
    """A course file: the count, the table of record lengths, the records."""
    return (struct.pack("<I", len(zaznamy)) + b"".join(struct.pack("<I", len(z)) for z in zaznamy)
            + b"".join(zaznamy))


def main():
    tukal = priprav(sys.argv)

    with relace() as (prace, xs):
        zaloz_profil(prace, "Eva")
        # Exercise 1 copies TEXT with five errors allowed; exercise 2 is a page to stop on.
        opis = bytes([2]) + struct.pack("<I", 5) + TEXT.encode("cp1250")
        with open(os.path.join(prace, "Osnovy.dat"), "wb") as f:
            f.write(osnovy([opis, bytes([0]) + "Dál".encode("cp1250")]))
        app, hlavni = spust_jako(xs, tukal, "Eva")

        klavesa_hlavniho_okna(xs, hlavni, "F2")
        cviceni = xs.wait_window(CVICENI, timeout=20)
        xs.focus(cviceni)
        xs.a11y_wait(CVICENI, lambda t: "active" in t["states"], timeout=30)
        xs.type_keys("čČ")   # the capital typed small: one error on Č
        xs.type_keys("éó")   # é where the dead-key ó belongs: one error on ó
        xs.type_keys(" a")
        vysledek = xs.wait_window(VYSLEDEK, timeout=30)
        xs.focus(vysledek)
        xs.a11y_wait(VYSLEDEK, "Cvičení bylo úspěšně splněno.", timeout=10)
        xs.key("Return")
        dalsi = xs.wait_window("Cvičení 2", timeout=20)
        xs.close_window(dalsi)
        xs.wait_window_gone("Cvičení 2", timeout=10)

        klavesa_hlavniho_okna(xs, hlavni, "F4")
        statistika = xs.wait_window(STATISTIKA, timeout=30)
        xs.focus(statistika)
        strom = xs.a11y_wait(STATISTIKA, lambda t: "active" in t["states"], timeout=30)
        [posledni] = [n["name"] for n in uzly(strom) if n["name"].startswith("Poslední výsledek:")]
        assert "Cvičení 1:" in posledni and "splněno" in posledni, posledni
        # Pauses the slow machine may add count as well ("nic" typed); these two must be there.
        assert "ó (é 1×" in posledni and "Č (č 1×" in posledni, posledni

        xs.key("alt+z")
        strom = xs.a11y_wait(STATISTIKA, lambda t: any(
            n["name"] == "č 1×" for n in uzly(t)), timeout=10)
        bunky = [n["name"] for n in uzly(strom) if n["role"] == "table cell"]
        assert "Č" in bunky and "ó" in bunky and "é 1×" in bunky, bunky
        xs.screenshot(os.path.join(prace, "statistika.png"), statistika)

        xs.close_window(statistika)
        xs.wait_window_gone(STATISTIKA, timeout=10)
        his = open(os.path.join(prace, "Uzivatele", "Eva.his"), encoding="utf-8").read()
        assert his.startswith("H1\t") and his.count("\n") == 1, his
        zavri(xs, app, hlavni)


if __name__ == "__main__":
    main()
