#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A copy exercise of the real program as a blind learner meets it: real Czech key
presses under Xvfb, and every window read over the accessibility bus as a screen reader
reads it. The text to type is the focused object and its caret is the typing cursor; an
error and its correction change what it says; the result dialog, reached with keys still
being typed, offers no text field and holds the focus on OK; every button and field of
every window the learner passes has a name; Enter presses the focused button. Skips
(exit 77) where Xvfb, the X tools, the accessibility bus or the driver module are missing.

    pristupnost_skutecnou_klavesnici.py TUKAL_EXECUTABLE XDRIVE_FOLDER
"""
import os
import re
import shutil
import sys

TESTY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
sys.path.insert(0, os.path.join(TESTY, "support", "ui"))
from ridic import (  # noqa: E402
    HLAVNI, cekej_na_okno, klavesa_hlavniho_okna, nainstalovane_osnovy, priprav, relace,
    spust_jako, uzly, zamereny, zaloz_profil, zavri)

VYSLEDEK = "Vyhodnocení cvičení"
TESTER, OBTIZNOST, BARVY = "Ťukal - Tester", "Nastavení obtížnosti", "Nastavení barev"
# The roles that a screen reader announces by name; an unnamed one is a mystery to it.
POJMENOVANE = {"push button", "text", "password text", "spin button", "list", "combo box",
               "progress bar", "check box", "radio button", "slider", "entry"}


def prvni_opis():
    """(number, text as displayed) of the first copy exercise of the course the build
    compiled: the full course, or the sample course while there is none."""
    for jmeno in ("kurz.txt", "ukazka.txt"):
        zdroj = os.path.join(TESTY, "..", "data", jmeno)
        if os.path.exists(zdroj):
            break
    cislo, radky = None, []
    with open(zdroj, encoding="utf-8") as f:
        for radek in f:
            radek = radek.rstrip("\n")
            hlavicka = re.match(r"cviceni (\d+) opis\b", radek)
            if cislo is None and hlavicka:
                cislo = int(hlavicka.group(1))
            elif cislo is not None and radek.startswith("|"):
                radky.append(radek[2:] if radek.startswith("| ") else radek[1:])
            elif cislo is not None and radky:
                break
    return cislo, radky


def bez_jmena(xs, titulek):
    """The buttons and fields of the window that a screen reader would find unnamed."""
    return ["%s in %s" % (n["role"], titulek) for n in uzly(xs.a11y_tree(titulek))
            if n["role"] in POJMENOVANE and not n["name"].strip()]


def prsty(xs, titulek):
    """The line of the keyboard under the text that names the fingers."""
    [radek] = [n for n in uzly(xs.a11y_tree(titulek))
               if n["role"] == "label" and n["description"] == "Prsty"]
    return radek["name"]


def stav_chyby(uzel):
    """The error state the description begins with; the fingers for the next key follow
    while the keyboard is shown under the text."""
    return uzel["description"].split(", ")[0]


def kurzor(xs, uzel):
    return uzel.acc.get_caret_offset()


def bez_jmena_v_dialogu(xs, titulek):
    """The unnamed controls of a dialog just opened; Escape then closes it."""
    cekej_na_okno(xs, titulek)
    chybi = bez_jmena(xs, titulek)
    xs.key("Escape")
    xs.wait_window_gone(titulek, timeout=10)
    return chybi


def main():
    tukal = priprav(sys.argv)
    osnovy = nainstalovane_osnovy(tukal)
    if not osnovy:
        print("SKIP: the build has no Osnovy.dat")
        return 77
    cislo, radky = prvni_opis()
    okno_cviceni = "Cvičení %d" % cislo

    with relace() as (prace, xs):
        os.makedirs(prace, exist_ok=True)
        shutil.copy(osnovy, prace)
        zaloz_profil(prace, "Pepa", cislo)
        app, hlavni = spust_jako(xs, tukal, "Pepa")
        chybi = bez_jmena(xs, HLAVNI)

        # "Výuka" has the focus; Enter presses it.
        xs.focus(hlavni)
        [vyuka] = xs.a11y_find(HLAVNI, role="push button", name="Výuka")
        assert "focused" in vyuka["states"], vyuka
        xs.key("Return")
        cekej_na_okno(xs, okno_cviceni)
        chybi += bez_jmena(xs, okno_cviceni)

        # The focused object is the text to type, its caret on the first character; a space
        # reaches the screen reader as a space, though the surface draws it as "_".
        zobrazeno = "\r\n".join(radky) + "\r\n"
        [plocha] = zamereny(xs, okno_cviceni)
        assert (plocha["role"], plocha["name"]) == ("text", "Text k opsání"), plocha
        assert "read-only" in plocha["states"], plocha
        assert plocha["text"] == zobrazeno, (plocha["text"], zobrazeno)
        assert kurzor(xs, plocha) == 0
        assert stav_chyby(plocha) == "Bez chyby", plocha
        assert plocha["description"] == "Bez chyby, " + prsty(xs, okno_cviceni), plocha

        # Two characters typed: the caret follows. A wrong key: the text says so; the
        # correct one: it says so again.
        k_napsani = " ".join(radky)
        xs.type_keys(k_napsani[:2])
        xs.a11y_wait(okno_cviceni, lambda t: kurzor(xs, zamereny(xs, okno_cviceni)[0]) == 2, timeout=10)
        xs.type_keys("ř" if k_napsani[2] != "ř" else "ž")
        xs.a11y_wait(okno_cviceni, lambda t: stav_chyby(zamereny(xs, okno_cviceni)[0]) == "Chyba",
                     timeout=10)
        xs.type_keys(k_napsani[2])
        xs.a11y_wait(okno_cviceni,
                     lambda t: stav_chyby(zamereny(xs, okno_cviceni)[0]) == "Bez chyby", timeout=10)
        # Past the end of the first line the caret is on the first character of the next.
        xs.type_keys(k_napsani[3:len(radky[0]) + 1])
        xs.a11y_wait(okno_cviceni, lambda t: kurzor(xs, zamereny(xs, okno_cviceni)[0]) ==
                     len(radky[0]) + 2, timeout=10)

        # The rest, and stray keys right after the last one.
        xs.type_keys(k_napsani[len(radky[0]) + 1:] + "asdf jkl")
        cekej_na_okno(xs, VYSLEDEK)
        strom = xs.a11y_tree(VYSLEDEK)
        assert not [n for n in uzly(strom) if n["role"] in ("text", "password text", "entry")], \
            xs.a11y_dump(VYSLEDEK)
        [ok] = zamereny(xs, VYSLEDEK)
        assert (ok["role"], ok["name"]) == ("push button", "OK"), ok
        # Pauses while the bus is read may count as errors; the verdict comes with OK.
        verdikt = [n["name"] for n in uzly(strom) if n["name"].startswith("Cvičení ")]
        assert verdikt and ok["description"] == verdikt[0], (ok, verdikt)
        chybi += bez_jmena(xs, VYSLEDEK)
        xs.type_keys("jkl ")  # still nothing happens
        assert xs.find_window(VYSLEDEK), "a stray key closed the result dialog"
        xs.key("Return")
        xs.wait_window_gone(VYSLEDEK, timeout=10)

        # The next exercise (or, failed, the same one again) runs at once. Its close box
        # ends the run.
        dalsi_titulek = "Cvičení %d" % (cislo + 1 if "úspěšně" in verdikt[0] else cislo)
        dalsi = cekej_na_okno(xs, dalsi_titulek)
        chybi += bez_jmena(xs, dalsi_titulek)
        xs.close_window(dalsi)
        xs.wait_window_gone(dalsi, timeout=10)

        # The tester and its dialogs, the colour dialog.
        klavesa_hlavniho_okna(xs, hlavni, "F3")
        tester = cekej_na_okno(xs, TESTER)
        chybi += bez_jmena(xs, TESTER)
        [plocha] = zamereny(xs, TESTER)
        assert plocha["name"] == "Text k opsání", plocha
        xs.key("alt+v", "o")
        chybi += bez_jmena_v_dialogu(xs, OBTIZNOST)
        xs.focus(tester)
        xs.close_window(tester)
        xs.wait_window_gone(TESTER, timeout=10)

        klavesa_hlavniho_okna(xs, hlavni, "alt+u", "n")
        chybi += bez_jmena_v_dialogu(xs, BARVY)

        assert not chybi, chybi
        zavri(xs, app, hlavni)
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
