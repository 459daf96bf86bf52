#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A school lab through the real program under Xvfb: two programs on one class folder.
The second to choose a learner the first practises as is told which machine has them;
once the first is killed, the second takes the learner. A lock another machine left is
offered for taking over only once it has gone quiet for longer than the stale time (set
short for the test). Re-creating an existing learner with Enter keeps the old files, Yes
moves them to the trash. With a teacher's password set, deleting another learner asks
for it and a wrong one refuses. Skips (exit 77) where the X tools or the accessibility bus
are missing, and fails instead under CI.

    trida_skutecnou_klavesnici.py TUKAL_EXECUTABLE
"""
import os
import socket
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support", "ui"))
from ridic import (  # noqa: E402
    HLAVNI, VYBER, klavesa_hlavniho_okna, priprav, relace, spust, spust_jako, uzly,
    zaloz_profil, zavri)

CHYBA, VAROVANI, ZPRAVA = "Chyba", "Varování", "Ťukal"
PREHLED, HESLO = "Přehled třídy", "Heslo"
ZASTARANI_S = 5


def potvrd(xs, titulek, text):
    """Waits for a message box showing `text`, and closes it with Enter."""
    okno = xs.wait_window(titulek, timeout=30)
    xs.focus(okno)
    xs.a11y_wait(titulek, lambda t: "active" in t["states"] and any(
        text in n["name"] for n in uzly(t)), timeout=20)
    xs.key("Return")
    xs.wait_window_gone(titulek, timeout=10)


def aktivni(xs, titulek):
    """Waits for a window until the program has made it the active one."""
    xs.focus(xs.wait_window(titulek, timeout=30))
    xs.a11y_wait(titulek, lambda t: "active" in t["states"], timeout=20)


def ano(xs, titulek):
    """Answers Yes in a question box, whose Enter would answer No."""
    aktivni(xs, titulek)
    xs.a11y_press(titulek, "Ano")


def aktivni_vyber(xs):
    aktivni(xs, VYBER)


def zamek_jineho_pocitace(prace, stari):
    cesta = os.path.join(prace, "Uzivatele", "Eva.lock")
    with open(cesta, "wb") as f:
        f.write(b"4242\ntukal\nPC-12\n\n\n")
    kdy = time.time() - stari
    os.utime(cesta, (kdy, kdy))


def main():
    tukal = priprav(sys.argv)

    with relace() as (prace, xs):
        zaloz_profil(prace, "Eva")

        # Two programs, one learner: the second is told where Eva practises.
        prvni, _ = spust_jako(xs, tukal, "Eva")
        druhy, _ = spust(xs, tukal)
        xs.key("Return")  # the only learner is selected already
        potvrd(xs, CHYBA, "Uživatel Eva právě cvičí na počítači %s." % socket.gethostname())

        # The first machine dies: its lock goes with it, and the second takes Eva.
        prvni.proc.kill()
        prvni.proc.wait(30)
        aktivni_vyber(xs)
        xs.key("Return")
        xs.wait_window_gone(VYBER, timeout=10)
        xs.a11y_wait(HLAVNI, "Eva", timeout=20)
        with open(os.path.join(prace, "Uzivatele", "Eva.lock"), "rb") as f:
            assert f.readline().strip() == str(druhy.pid).encode(), "lock not taken over"
        zavri(xs, druhy, xs.wait_window(HLAVNI, timeout=10, pid=druhy.pid))
        assert not os.path.exists(os.path.join(prace, "Uzivatele", "Eva.lock"))

        # Another machine's lock: refused while fresh, offered once quiet for too long;
        # Enter answers No, Yes takes Eva over.
        zamek_jineho_pocitace(prace, 0)
        treti, hlavni3 = spust(xs, tukal, env={"TUKAL_ZAMEK_ZASTARA_S": str(ZASTARANI_S)})
        xs.key("Return")
        potvrd(xs, CHYBA, "Uživatel Eva právě cvičí na počítači PC-12.")
        time.sleep(ZASTARANI_S + 1)
        aktivni_vyber(xs)
        xs.key("Return")
        potvrd(xs, VAROVANI, "Převzít uživatele Eva?")
        aktivni_vyber(xs)
        xs.key("Return")
        ano(xs, VAROVANI)
        xs.a11y_wait(HLAVNI, "Eva", timeout=20)
        with open(os.path.join(prace, "Uzivatele", "Eva.lock"), "rb") as f:
            assert f.readline().strip() == str(treti.pid).encode(), "lock not taken over"

        # Re-creating Jana: Enter keeps her files, Yes sends them to the trash.
        jana = zaloz_profil(prace, "Jana")
        with open(jana, "ab") as f:
            f.write(b"[Barvy]\r\nPozadi=1\r\n")
        with open(jana, "rb") as f:
            puvodni = f.read()
        klavesa_hlavniho_okna(xs, hlavni3, "alt+p")
        xs.key("z")
        aktivni_vyber(xs)
        xs.key("Tab", "Tab", "Tab")
        xs.type_keys("Jana")
        xs.key("Return")
        potvrd(xs, VAROVANI, "Uživatel Jana již existuje.")
        with open(jana, "rb") as f:
            assert f.read() == puvodni, "Enter replaced Jana"
        aktivni_vyber(xs)
        xs.key("Return")
        ano(xs, VAROVANI)
        potvrd(xs, ZPRAVA, "Soubory uživatele Jana jsou v koši.")
        with open(os.path.join(xs.domov, ".local", "share", "Trash", "files", "Jana.uzi"), "rb") as f:
            assert f.read() == puvodni, "Jana's old profile is not in the trash"
        aktivni_vyber(xs)
        xs.key("Escape")
        xs.wait_window_gone(VYBER, timeout=10)

        # The teacher sets a password in the overview; deleting Jana then asks for it.
        klavesa_hlavniho_okna(xs, hlavni3, "alt+u")
        xs.key("p")
        prehled = xs.wait_window(PREHLED, timeout=30)
        xs.focus(prehled)
        xs.a11y_wait(PREHLED, "Jana", timeout=20)
        xs.screenshot(os.path.join(xs.tmp, "prehled.png"), prehled)
        xs.a11y_press(PREHLED, "Nastavit heslo učitele...")
        aktivni(xs, HESLO)
        xs.a11y_wait(HESLO, lambda t: any(
            "Nechrání před tím, kdo může soubory ve složce\nměnit přímo." in n["name"]
            for n in uzly(t)), timeout=10)
        xs.type_keys("tajne")
        xs.key("Return")
        # The same prompt again, asking for the password once more.
        xs.a11y_wait(HESLO, lambda t: "active" in t["states"] and any(
            "ještě jednou" in n["name"] for n in uzly(t)), timeout=30)
        xs.type_keys("tajne")
        xs.key("Return")
        xs.wait_window_gone(HESLO, timeout=30)
        potvrd(xs, ZPRAVA, "Heslo učitele je nastaveno.")
        with open(os.path.join(prace, "Uzivatele", "Trida.ini"), "rb") as f:
            ulozene = f.read()
        assert b"$argon2id$" in ulozene and b"tajne" not in ulozene, ulozene
        xs.focus(prehled)
        xs.close_window(prehled)
        xs.wait_window_gone(PREHLED, timeout=10)

        klavesa_hlavniho_okna(xs, hlavni3, "alt+p")
        xs.key("z")
        aktivni_vyber(xs)
        xs.key("Home")  # Eva, the current learner, is selected: Jana comes after her
        xs.key("End")
        xs.a11y_press(VYBER, "Vymazat označeného uživatele")
        xs.a11y_wait(VAROVANI, "Opravdu si přejete vymazat uživatele Jana?", timeout=30)
        ano(xs, VAROVANI)
        aktivni(xs, HESLO)
        xs.type_keys("spatne")
        xs.key("Return")
        potvrd(xs, CHYBA, "Heslo učitele není správné.")
        assert os.path.exists(jana), "a wrong password deleted Jana"
        aktivni_vyber(xs)
        xs.key("Escape")
        xs.wait_window_gone(VYBER, timeout=10)
        zavri(xs, treti, hlavni3)
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
