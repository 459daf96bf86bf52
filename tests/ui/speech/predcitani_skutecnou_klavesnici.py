#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A blind learner who has chosen "Předčítání" works through the course by ear alone:
real Czech key presses under Xvfb, every key chosen from what the program has just said,
and never from the screen. What the program says is written to a file
(TUKAL_ZAZNAM_HLASU) in place of the sound. The drill says each character as it appears;
a wrong key rings the bell, tells a screen reader "Chyba" on the character and is said
with what it should have been; fourteen characters typed as heard pass it. The copy
exercise that follows says each word as it begins, a wrong key likewise, and the
result. Skips (exit 77) where Xvfb, the X tools or the accessibility bus are missing,
and fails under CI.

    predcitani_skutecnou_klavesnici.py TUKAL_EXECUTABLE
"""
import os
import shutil
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support", "ui"))
from ridic import (  # noqa: E402
    cekej_na_okno, klavesa_hlavniho_okna, nainstalovane_osnovy, priprav, relace, spust_jako,
    zamereny, zaloz_profil, zavri)

DRIL, OPIS, ZPRAVA, VYSLEDEK = "Cvičení 4", "Cvičení 5", "Ťukal", "Vyhodnocení cvičení"
# Said after the last word of a line, which no space follows.
KONEC_RADKU = ", konec řádku"


class Poslech:
    """The lines the program has said, read as they come."""

    def __init__(self, soubor):
        self.soubor = soubor
        self.precteno = 0

    def vse(self):
        if not os.path.exists(self.soubor):
            return []
        with open(self.soubor, encoding="utf-8") as f:
            return f.read().splitlines()

    def nove(self, timeout=30):
        """The lines said since the last call, once there is at least one."""
        konec = time.monotonic() + timeout
        while time.monotonic() < konec:
            radky = self.vse()
            if len(radky) > self.precteno:
                nove, self.precteno = radky[self.precteno:], len(radky)
                return nove
            time.sleep(0.02)
        raise AssertionError("nothing more was said; all of it: %r" % self.vse())


def klavesa(jmeno):
    """The key of a character said by its Czech name."""
    return " " if jmeno == "mezera" else jmeno


def dril_posluchem(xs, poslech):
    """Types what the drill says until it says the drill is passed. The newest line
    names the character expected now: a new one, or the same one again with its fingers
    when the learner hesitates (as after a wrong key, which restarts the run)."""
    konec = time.monotonic() + 180
    while time.monotonic() < konec:
        posledni = poslech.nove()[-1]
        if posledni.startswith("Cvičení jste úspěšně zvládl"):
            return
        if not posledni.startswith("chyba"):
            xs.type_keys(klavesa(posledni.split(", ")[0]))
    raise AssertionError("the drill was not passed by ear: %r" % poslech.vse())


def je_slovo(radek):
    return not radek.startswith(("chyba, ", "Počet chyb")) and (
        ", " not in radek or radek.endswith(KONEC_RADKU))


def napis_slovo(xs, radek):
    """The word, and the space after it unless it ends its line."""
    if radek.endswith(KONEC_RADKU):
        xs.type_keys(radek[:-len(KONEC_RADKU)])
    else:
        xs.type_keys(radek + " ")


def opis_posluchem(xs, poslech):
    """Types each word as it is said, and a space after it unless it was said to end its
    line; the second word is first missed by a wrong key, and typed once the error is
    said. A hesitation says the character expected now. Returns the words heard."""
    slova, chybou = [], False
    konec = time.monotonic() + 180
    while not xs.find_window(VYSLEDEK):
        assert time.monotonic() < konec, poslech.vse()
        try:
            radky = poslech.nove(timeout=3)
        except AssertionError:
            continue  # the last key has ended the exercise
        slova += [r for r in radky if je_slovo(r)]
        posledni = radky[-1]
        if posledni.startswith("chyba, má být "):
            napis_slovo(xs, slova[-1])
        elif je_slovo(posledni) and len(slova) == 2 and not chybou:
            chybou = True
            xs.type_keys("q")
        elif je_slovo(posledni):
            napis_slovo(xs, posledni)
        elif ", " in posledni:
            xs.type_keys(klavesa(posledni.split(", ")[0]))
    return slova


def main():
    tukal = priprav(sys.argv)
    osnovy = nainstalovane_osnovy(tukal)
    if not osnovy:
        print("SKIP: the build has no Osnovy.dat")
        return 77

    with relace() as (prace, xs):
        os.makedirs(prace, exist_ok=True)
        shutil.copy(osnovy, prace)
        # At the first drill, spoken guidance on, the drill at its slowest pace.
        with open(zaloz_profil(prace, "Pepa", 4), "ab") as f:
            f.write(b"[Predcitani]\r\nZapnuto=1\r\nTempoDrilu=3\r\n")
        poslech = Poslech(os.path.join(prace, "receno.txt"))
        os.environ["TUKAL_ZAZNAM_HLASU"] = poslech.soubor
        app, hlavni = spust_jako(xs, tukal, "Pepa")
        klavesa_hlavniho_okna(xs, hlavni, "Return")  # "Výuka"

        # The drill: its character is said, and a screen reader reads it by that name. A
        # wrong key: "Chyba" on the character, and what it should have been is said.
        cekej_na_okno(xs, DRIL)
        prvni = poslech.nove()[-1].split(", ")[0]
        [znak] = zamereny(xs, DRIL)
        assert znak["name"] == prvni, (znak, prvni)
        assert znak["description"].startswith("Znak k opsání"), znak
        # The first character waits without a time limit; a mistake counts from the second.
        xs.type_keys(klavesa(prvni))
        druhy = poslech.nove()[-1].split(", ")[0]
        zvonek = xs.bell_watcher()
        xs.type_keys("q")
        xs.a11y_wait(DRIL, lambda t: zamereny(xs, DRIL)[0]["description"].startswith("Chyba"),
                     timeout=10)
        assert zvonek.poll() == 1, zvonek.poll()
        zvonek.close()
        assert "chyba, má být %s, " % druhy in "\n".join(poslech.nove()), poslech.vse()
        dril_posluchem(xs, poslech)
        cekej_na_okno(xs, ZPRAVA)
        xs.key("Return")

        # The copy exercise: every word as it begins, the error, the result.
        cekej_na_okno(xs, OPIS)
        slova = opis_posluchem(xs, poslech)
        cekej_na_okno(xs, VYSLEDEK)
        vse = poslech.vse()
        assert slova[:4] == ["fff", "jjj", "fff", "jjj" + KONEC_RADKU], vse
        assert "chyba, má být j, pravý ukazováček" in vse, vse
        # Pauses while the bus is read may count as errors too.
        assert any(r.startswith("Počet chyb: ") and ". Cvičení " in r for r in vse), vse
        uspech = any(r.endswith("Cvičení bylo úspěšně splněno.") for r in vse)
        xs.key("Return")
        xs.wait_window_gone(VYSLEDEK, timeout=10)
        xs.close_window(cekej_na_okno(xs, "Cvičení 6" if uspech else OPIS))
        zavri(xs, app, hlavni)
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
