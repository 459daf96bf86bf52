#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts the real program under Xvfb as a new learner would: a Czech keyboard layout,
real key presses (dead keys included), and the window read back as a screen reader
reads it. Skips (exit 77) where the X tools or the accessibility bus are missing,
and fails instead under CI.

    start_skutecnou_klavesnici.py TUKAL_EXECUTABLE
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support", "ui"))
from ridic import (  # noqa: E402
    HLAVNI, VYBER, cekej_na_konec, klavesa_hlavniho_okna,
    priprav, relace, spust, uzly, zavri)


def main():
    tukal = priprav(sys.argv)

    with relace() as (prace, xs):
        # A new learner: no "Uzivatele" yet. The name box has the focus: type a name,
        # create it, confirm with Enter.
        app, hlavni = spust(xs, tukal, prace)
        xs.a11y_wait(VYBER, lambda t: any(
            n["role"] == "text" and "focused" in n["states"] for n in uzly(t)), timeout=30)
        xs.type_keys("Čeněk Ťuk")
        xs.a11y_wait(VYBER, lambda t: any(
            n["role"] == "text" and n["text"] == "Čeněk Ťuk" for n in uzly(t)), timeout=10)
        xs.key("Return")  # creates the user, selects it, focus to the list
        xs.a11y_wait(VYBER, "Čeněk Ťuk", timeout=10)
        xs.key("Return")  # OK
        xs.wait_window_gone(VYBER, timeout=10)
        xs.a11y_wait(HLAVNI, "Čeněk Ťuk", timeout=10)
        jmeno = xs.a11y_text_after(HLAVNI, "Jméno:")
        cislo = xs.a11y_text_after(HLAVNI, "Číslo cvičení:")
        assert (jmeno, cislo) == ("Čeněk Ťuk", "1"), (jmeno, cislo)
        soubor = os.path.join(prace, "Uzivatele", "Čeněk Ťuk.uzi")
        with open(soubor, "rb") as f:
            obsah = f.read()
        ocekavany = b"[Uzivatel]\r\nJmeno=" + "Čeněk Ťuk".encode("cp1250") + b"\r\nCislo cviceni=1\r\n"
        assert obsah == ocekavany, obsah

        # Exercise 1 is a page to read; Alt+K on it shows the keyboard guide over it.
        klavesa_hlavniho_okna(xs, hlavni, "Return")
        stranka = xs.wait_window("Cvičení 1", timeout=20)
        xs.focus(stranka)
        xs.key("alt+k")
        xs.wait_window("Klávesnice", timeout=10)
        xs.key("Escape")
        xs.wait_window_gone("Klávesnice", timeout=10)
        xs.close_window(stranka)
        xs.wait_window_gone("Cvičení 1", timeout=10)
        zavri(xs, app, hlavni)

        # Cancelling at start without a user warns; No ends the program.
        os.remove(soubor)
        app, hlavni = spust(xs, tukal)
        xs.a11y_wait(VYBER, lambda t: "active" in t["states"], timeout=30)
        xs.key("Escape")
        xs.a11y_wait("Varování", lambda t: t["role"] == "alert", timeout=10)
        xs.a11y_wait("Varování", "Jestliže nezvolíte uživatele, pak se program ukončí. "
                                 "Chcete zvolit uživatele?", timeout=10)
        xs.a11y_press("Varování", "Ne")
        cekej_na_konec(app)
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
