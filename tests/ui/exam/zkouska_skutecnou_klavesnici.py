#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The exam of the real program under Xvfb with the Czech layout and real key presses,
read back as a screen reader reads it. The exam runs five seconds (TUKAL_ZKOUSKA_SEKUND):
one typed with a single error passes, one with three errors fails on the error rate
alone; the certificate is saved and pdftotext finds in it the learner and the figures
the result window showed; both exams are in the history. Skips (exit 77) where the X
tools or the accessibility bus are missing, and fails instead under CI.

    zkouska_skutecnou_klavesnici.py TUKAL_EXECUTABLE
"""
import os
import re
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support", "ui"))
from ridic import (  # noqa: E402
    klavesa_hlavniho_okna, priprav, relace, spust_jako, uzly, vyzaduj, zaloz_profil, zavri)
from xsezeni import wait_until  # noqa: E402

ZKOUSKA, VYSLEDEK, ULOZIT = "Zkouška", "Výsledek zkoušky", "Uložit jako"
# Enough strokes that one error stays under 0.5 %, three over it; typed fast, so that
# most of them land within the five seconds. Keys that come after the time is up fall
# into the result window's trap.
ZNAKU = 300


def hodnota(radek):
    """The figure of a criterion's line: "0,33 %" of "0,33 %, požadavek nejvýše 0,5 %, …"."""
    return radek.split(", požadavek")[0]


def spatna_klavesa(ocekavany):
    return "x" if ocekavany != "x" else "y"


def napis_zkousku(xs, hlavni, chyb):
    """Opens the exam, types the start of its text with `chyb` wrong keys early on, and
    returns the result as the Close button reads it to a screen reader, line by line."""
    klavesa_hlavniho_okna(xs, hlavni, "F5")
    okno = xs.wait_window(ZKOUSKA, timeout=20)
    xs.focus(okno)
    xs.a11y_wait(ZKOUSKA, lambda t: "active" in t["states"], timeout=30)
    [plocha] = xs.a11y_find(ZKOUSKA, role="text", name="Text k opsání")
    text = plocha["text"].replace("\r\n", "")[:ZNAKU]
    chybne = "".join(spatna_klavesa(text[i]) + text[i] for i in range(1, chyb + 1))
    xs.type_keys(text[0] + chybne + text[chyb + 1:], delay_ms=4)
    xs.wait_window(VYSLEDEK, timeout=60)
    strom = xs.a11y_wait(VYSLEDEK, lambda t: "active" in t["states"], timeout=30)
    [zavrit] = [n for n in uzly(strom) if n["name"] == "Zavřít" and n["actions"]]
    return dict(r.rstrip(".").split(": ", 1) for r in zavrit["description"].split("\n"))


def main():
    tukal = priprav(sys.argv)
    vyzaduj([n for n in ("pdftotext",) if not shutil.which(n)])
    os.environ["TUKAL_ZKOUSKA_SEKUND"] = "5"

    with relace() as (prace, xs):
        zaloz_profil(prace, "Pepa")
        app, hlavni = spust_jako(xs, tukal, "Pepa")

        vysledek = napis_zkousku(xs, hlavni, 1)
        assert vysledek["Chyby"] == "1", vysledek
        assert vysledek["Celkový výsledek"] == "Splněno", vysledek
        assert vysledek["Doba psaní"] == "0:05", vysledek
        xs.a11y_wait(VYSLEDEK, "Splněno", timeout=5)

        # The certificate, saved where the learner works.
        xs.key("alt+o")
        dialog = xs.wait_window(ULOZIT, timeout=20)
        xs.focus(dialog)
        xs.a11y_wait(ULOZIT, lambda t: "active" in t["states"], timeout=10)
        xs.type_keys("osvedceni")
        xs.key("Return")
        xs.wait_window_gone(ULOZIT, timeout=10)
        pdf = os.path.join(prace, "osvedceni.pdf")
        wait_until(lambda: os.path.exists(pdf), 20, pdf)
        obsah = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True,
                               text=True, check=True).stdout
        cisla = re.sub(r"\s+", " ", obsah)
        for hledane in ("Pepa", "OSVĚDČENÍ", "SPLNĚNO", "podpis učitele",
                        "Hrubé úhozy " + vysledek["Hrubé úhozy"],
                        "Čistých úhozů za minutu " + hodnota(vysledek["Čistých úhozů za minutu"]),
                        "Chybovost " + hodnota(vysledek["Chybovost"])):
            assert hledane in cisla, (hledane, obsah)
        xs.focus(xs.wait_window(VYSLEDEK, timeout=5))
        xs.key("Escape")
        xs.wait_window_gone(VYSLEDEK, timeout=10)
        xs.wait_window_gone(ZKOUSKA, timeout=10)

        # Three errors: fast enough, but the error rate is over its cap.
        vysledek = napis_zkousku(xs, hlavni, 3)
        assert vysledek["Chyby"] == "3", vysledek
        assert vysledek["Čistých úhozů za minutu"].endswith(", splněno"), vysledek
        assert vysledek["Chybovost"].endswith(", nesplněno"), vysledek
        assert vysledek["Celkový výsledek"] == "Nesplněno", vysledek
        xs.key("Return")
        xs.wait_window_gone(VYSLEDEK, timeout=10)
        xs.wait_window_gone(ZKOUSKA, timeout=10)

        with open(os.path.join(prace, "Uzivatele", "Pepa.his"), "rb") as f:
            radky = f.read().decode().splitlines()
        druhy = [r.split("\t")[2] for r in radky]
        assert druhy == ["zkouska", "zkouska"], radky
        zavri(xs, app, hlavni)


if __name__ == "__main__":
    main()
