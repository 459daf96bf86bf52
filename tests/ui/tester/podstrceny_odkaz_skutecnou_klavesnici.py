#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A classmate's trap in the shared folder, sprung through the real program under Xvfb:
Eva's history is a symbolic link to her shell's start file, and the test she opens is
named like a command. She types the test to its end: the start file stays byte for byte,
no command ran, and the result dialog tells her the result was not kept. Skips (exit 77)
where the X tools or the accessibility bus are missing, and fails instead under CI.

    podstrceny_odkaz_skutecnou_klavesnici.py TUKAL_EXECUTABLE
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support", "ui"))
from ridic import (  # noqa: E402
    klavesa_hlavniho_okna, priprav, relace, spust_jako, uzly, zaloz_profil, zavri)

TESTER = "Ťukal - Tester"
VYSLEDEK = "Vyhodnocení testu"
STATISTIKA = "Statistika – Eva"
NAZEV_TESTU = "$(id>PWNED).tst"
BASHRC = b"# Eva's own settings\nalias ls='ls --color=auto'\n"


def main():
    tukal = priprav(sys.argv)

    with relace() as (prace, xs):
        zaloz_profil(prace, "Eva")
        bashrc = os.path.join(xs.domov, ".bashrc")
        with open(bashrc, "wb") as f:
            f.write(BASHRC)
        os.symlink(bashrc, os.path.join(prace, "Uzivatele", "Eva.his"))
        os.makedirs(os.path.join(prace, "Testy"))
        with open(os.path.join(prace, "Testy", NAZEV_TESTU), "wb") as f:
            f.write(b"TST" + (10).to_bytes(2, "little") + (1).to_bytes(2, "little") + b"ahoj")
        app, hlavni = spust_jako(xs, tukal, "Eva")

        klavesa_hlavniho_okna(xs, hlavni, "F3")
        tester = xs.wait_window(TESTER, timeout=20)
        xs.focus(tester)
        xs.a11y_wait(TESTER, lambda t: True, timeout=30)
        xs.key("ctrl+o")
        dialog = xs.wait_window("Otevřít", timeout=20)
        xs.focus(dialog)
        xs.a11y_wait("Otevřít", lambda t: True, timeout=10)
        xs.type_keys(NAZEV_TESTU)
        xs.key("Return")
        xs.wait_window_gone("Otevřít", timeout=10)
        xs.a11y_wait(TESTER, "ahoj\r\n", timeout=10)

        xs.focus(tester)
        xs.type_keys("ahoj")
        # The result dialog itself says in one line that the result was not recorded.
        vysledek = xs.wait_window(VYSLEDEK, timeout=30)
        xs.focus(vysledek)
        strom = xs.a11y_wait(VYSLEDEK, lambda t: any(
            "Soubor je symbolický odkaz." in n["name"] for n in uzly(t)), timeout=10)
        [zprava] = [n["name"] for n in uzly(strom) if "symbolický odkaz" in n["name"]]
        assert zprava.startswith("Výsledek se nepodařilo zapsat do historie výsledků."), zprava
        assert "Uzivatele/Eva.his" in zprava, zprava
        xs.screenshot(os.path.join(xs.tmp, "vysledek.png"), vysledek)
        xs.key("Return")
        xs.wait_window_gone(VYSLEDEK, timeout=10)

        with open(bashrc, "rb") as f:
            assert f.read() == BASHRC
        assert os.path.islink(os.path.join(prace, "Uzivatele", "Eva.his"))
        for slozka in (prace, xs.domov, xs.jinde, os.path.join(prace, "Testy")):
            assert not os.path.exists(os.path.join(slozka, "PWNED")), slozka

        xs.focus(tester)
        xs.close_window(tester)
        xs.wait_window_gone(TESTER, timeout=10)

        # The statistics say why there is nothing to show.
        klavesa_hlavniho_okna(xs, hlavni, "F4")
        statistika = xs.wait_window(STATISTIKA, timeout=30)
        xs.focus(statistika)
        strom = xs.a11y_wait(STATISTIKA, lambda t: any(
            "Soubor je symbolický odkaz." in n["name"] for n in uzly(t)), timeout=30)
        assert "Zatím žádné výsledky." in [n["name"] for n in uzly(strom)]
        xs.screenshot(os.path.join(xs.tmp, "statistika.png"), statistika)
        xs.close_window(statistika)
        xs.wait_window_gone(STATISTIKA, timeout=10)
        zavri(xs, app, hlavni)
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
