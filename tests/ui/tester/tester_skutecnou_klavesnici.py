#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The free test of the real program under Xvfb with the Czech layout and real key
presses, read back as a screen reader reads it: a whole test typed (one error on the
way), the result figures, the difficulty written to the profile, a test saved, another
text imported and the saved test opened again. Skips (exit 77) where the X tools or
the accessibility bus are missing, and fails instead under CI.

    tester_skutecnou_klavesnici.py TUKAL_EXECUTABLE
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support", "ui"))
from ridic import (  # noqa: E402
    klavesa_hlavniho_okna, priprav, relace, spust_jako,
    uzly, zaloz_profil, zavri)
from xsezeni import wait_until  # noqa: E402

TESTER = "Ťukal - Tester"
VYSLEDEK, OBTIZNOST = "Vyhodnocení testu", "Nastavení obtížnosti"
UKAZKA = ("Do tohoto okna si můžete nahrát vlastní test "
          "a vyzkoušet si na něm rychlost a chybovost svého psaní.")
ZOBRAZENO = ("Do tohoto okna si můžete nahrát vlastní test \r\n"
             "a vyzkoušet si na něm rychlost a chybovost svého \r\n"
             "psaní.\r\n")


def cislo(xs, popisek):
    """The number a screen reader reads with the caption `popisek` in the tester."""
    [uzel] = [n for n in uzly(xs.a11y_tree(TESTER)) if n["description"] == popisek]
    return uzel["name"]


def text_testu(xs):
    [plocha] = xs.a11y_find(TESTER, role="text", name="Text k opsání")
    return plocha["text"]


def rychlost(uhozy, sekundy):
    """Strokes per minute; the program rounds on a 64-bit significand, so where the
    exact quotient is close to a half either neighbour may come out."""
    presne = uhozy * 60 / sekundy
    return {math.floor(presne), math.ceil(presne)}


def nastav_obtiznost(xs, na_splneni, za_chybu):
    xs.key("alt+v")
    xs.key("o")
    dialog = xs.wait_window(OBTIZNOST, timeout=10)
    xs.focus(dialog)
    xs.a11y_wait(OBTIZNOST, lambda t: "active" in t["states"], timeout=10)
    xs.key("ctrl+a")
    xs.type_keys(na_splneni)
    xs.key("Tab")
    xs.type_keys(za_chybu)
    xs.key("Return")  # OK is the default button
    xs.wait_window_gone(OBTIZNOST, timeout=10)


def vyber_soubor(xs, titulek, jmeno):
    dialog = xs.wait_window(titulek, timeout=20)
    xs.focus(dialog)
    xs.a11y_wait(titulek, lambda t: "active" in t["states"], timeout=10)
    xs.type_keys(jmeno)
    xs.key("Return")
    xs.wait_window_gone(titulek, timeout=10)


def main():
    tukal = priprav(sys.argv)

    with relace() as (prace, xs):
        profil = zaloz_profil(prace, "Pepa")
        os.makedirs(os.path.join(prace, "Testy"))
        with open(os.path.join(prace, "Testy", "jiny.txt"), "wb") as f:
            f.write("Úplně jiný text".encode("cp1250"))
        app, hlavni = spust_jako(xs, tukal, "Pepa")

        klavesa_hlavniho_okna(xs, hlavni, "F3")
        tester = xs.wait_window(TESTER, timeout=20)
        xs.focus(tester)
        xs.a11y_wait(TESTER, lambda t: "active" in t["states"], timeout=30)
        assert text_testu(xs) == ZOBRAZENO, text_testu(xs)
        assert cislo(xs, "Úhozů na splnění cvičení:") == "100"

        # The whole sample with one wrong key: "x" where the space after "okna" belongs.
        zvonek = xs.bell_watcher()
        xs.type_keys(UKAZKA[:14])
        xs.type_keys("x")
        xs.type_keys(UKAZKA[14:])
        vysledek = xs.wait_window(VYSLEDEK, timeout=30)
        xs.a11y_wait(VYSLEDEK, lambda t: "active" in t["states"], timeout=10)
        cisla = {c: xs.a11y_text_after(VYSLEDEK, c) for c in (
            "Celkový čas:", "Čistých úhozů za minutu:", "Chybovost:", "Hrubých úhozů za minutu:",
            "Celkový počet úhozů:", "Celkový počet čistých úhozů:", "Počet chyb:",
            "Za chybu se odečítá:")}
        # 100 characters, "D" weighs 2: 101 gross strokes, one error costs 20.
        sekundy = int(cisla["Celkový čas:"])
        assert sekundy >= 1, cisla
        assert cisla["Celkový počet úhozů:"] == "101", cisla
        assert cisla["Celkový počet čistých úhozů:"] == "81", cisla
        assert cisla["Počet chyb:"] == "1", cisla
        assert cisla["Za chybu se odečítá:"] == "20", cisla
        assert cisla["Chybovost:"] == "0,99", cisla
        ciste = int(cisla["Čistých úhozů za minutu:"])
        assert ciste in rychlost(81, sekundy), cisla
        assert int(cisla["Hrubých úhozů za minutu:"]) in rychlost(101, sekundy), cisla
        verdikt = "Test byl úspěšně splněn." if ciste >= 100 else "Test byl neúspěšný"
        xs.a11y_wait(VYSLEDEK, verdikt, timeout=5)
        assert zvonek.poll() == 1, "one beep for the one wrong key"
        xs.focus(vysledek)
        xs.key("Return")
        xs.wait_window_gone(VYSLEDEK, timeout=10)
        xs.a11y_wait(TESTER, lambda t: cislo(xs, "Počet chyb:") == "0", timeout=10)
        assert cislo(xs, "úhozů za min.") == "0"

        # The difficulty goes to the tester and into the profile.
        xs.focus(tester)
        nastav_obtiznost(xs, "150", "5")
        xs.a11y_wait(TESTER, lambda t: cislo(xs, "Úhozů na splnění cvičení:") == "150", timeout=10)
        assert cislo(xs, "Za chybu se odečte úhozů:") == "5"
        with open(profil, "rb") as f:
            obsah = f.read()
        assert b"[Tester]\r\nUhozu na splneni=150\r\nUhozu za chybu=5\r\n" in obsah, obsah

        # Saved in "Testy" (the extension added), byte for byte: every space as "_".
        xs.focus(tester)
        xs.key("ctrl+s")
        vyber_soubor(xs, "Uložit jako", "muj")
        ulozeny = os.path.join(prace, "Testy", "muj.tst")
        # Written (whole, by a rename) only after the dialog has gone, which a busy
        # machine may take a while to get to.
        wait_until(lambda: os.path.exists(ulozeny), 10, ulozeny)
        with open(ulozeny, "rb") as f:
            bajty = f.read()
        ocekavane = b"TST" + (150).to_bytes(2, "little") + (5).to_bytes(2, "little") + \
            ZOBRAZENO.replace(" ", "_").encode("cp1250")
        assert bajty == ocekavane, bajty

        # Another text and another difficulty, then the saved test back.
        xs.focus(tester)
        xs.key("alt+v")
        xs.key("n")
        vyber_soubor(xs, "Otevřít", "jiny.txt")
        xs.a11y_wait(TESTER, lambda t: text_testu(xs) == "Úplně jiný \r\ntext\r\n", timeout=10)
        xs.focus(tester)
        nastav_obtiznost(xs, "60", "3")
        xs.focus(tester)
        xs.key("ctrl+o")
        vyber_soubor(xs, "Otevřít", "muj.tst")
        xs.a11y_wait(TESTER, lambda t: text_testu(xs) == ZOBRAZENO, timeout=10)
        assert cislo(xs, "Úhozů na splnění cvičení:") == "150"
        assert cislo(xs, "Za chybu se odečte úhozů:") == "5"
        with open(profil, "rb") as f:
            obsah = f.read()
        assert b"Uhozu na splneni=60\r\nUhozu za chybu=3\r\n" in obsah, obsah

        xs.focus(tester)
        xs.close_window(tester)
        xs.wait_window_gone(TESTER, timeout=10)
        zavri(xs, app, hlavni)
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
