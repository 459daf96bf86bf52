#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The keyboard under the text of the real program under Xvfb, read back as a screen
reader reads it. With the Czech layout a copy exercise is typed with real key presses,
capitals and dead keys among them, and after every step the lit keys and the finger line
must name the next press; the menu command switches the keyboard off and on again and
the profile keeps the choice. With a US layout the tester tells, once, that the layout is
not Czech. Skips (exit 77) where Xvfb, the X tools, the accessibility bus or the driver
module are missing.

    klavesnice_pri_psani_skutecnou_klavesnici.py TUKAL_EXECUTABLE XDRIVE_FOLDER [SCREENSHOTS]
"""
import os
import struct
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support", "ui"))
from ridic import (  # noqa: E402
    HLAVNI, klavesa_hlavniho_okna, priprav, relace,
    spust_jako, uzly, zaloz_profil, zavri)

CVICENI, TESTER = "Cvičení 1", "Ťukal - Tester"
TEXT = "Ťuk Ó ďas"

# X11 key codes: the dead-key key right of "=" (´, with Shift ˇ) and the letters.
MRTVA, T, O, D = 21, 28, 32, 40

# After each step: (what is pressed, the keys a screen reader hears lit, the finger line).
KROKY = [
    (None, "levý Shift + ˇ",
     "pravý malíček + Shift levým malíčkem, potom levý ukazováček + Shift pravým malíčkem"),
    ((MRTVA, True), "pravý Shift + T", "levý ukazováček + Shift pravým malíčkem"),
    ((T, True), "U", "pravý ukazováček"),
    ("uk", "mezerník", "levý nebo pravý palec"),
    (" ", "´", "pravý malíček, potom pravý prsteníček + Shift levým malíčkem"),
    ((MRTVA, False), "levý Shift + O", "pravý prsteníček + Shift levým malíčkem"),
    ((O, True), "mezerník", "levý nebo pravý palec"),
    (" ", "levý Shift + ˇ", "pravý malíček + Shift levým malíčkem, potom levý prostředníček"),
    # A wrong key: the error is pending and the same character is still to be typed.
    ("x", "levý Shift + ˇ", "pravý malíček + Shift levým malíčkem, potom levý prostředníček"),
    ((MRTVA, True), "D", "levý prostředníček"),
    ((D, False), "A", "levý malíček"),
]



def rozmery(okno):
    """(width, height) of an X window."""
    g = okno.get_geometry()
    return g.width, g.height

def osnovy(prace, text, povolenych_chyb):
    """Osnovy.dat with one copy exercise (type 2)."""
    bajty = text.encode("cp1250")
    zaznam = bytes([2]) + struct.pack("<I", povolenych_chyb) + bajty
    with open(os.path.join(prace, "Osnovy.dat"), "wb") as f:
        f.write(struct.pack("<II", 1, len(zaznam)) + zaznam)


def klavesnice(xs, okno):
    """(the lit keys, the finger line) as a screen reader reads them; None when the
    window shows no keyboard."""
    videt = [n for n in uzly(xs.a11y_tree(okno)) if "showing" in n["states"]]
    kresby = [n for n in videt if n["name"] == "Klávesnice" and n["role"] != "menu item"]
    prsty = [n for n in videt if n["role"] == "label" and n["description"] == "Prsty"]
    if not kresby:
        assert not prsty, prsty
        return None
    [kresba], [radek] = kresby, prsty
    return kresba["description"], radek["name"]


def cekej_na(xs, okno, ocekavano, popis):
    try:
        xs.a11y_wait(okno, lambda t: klavesnice(xs, okno) == ocekavano, timeout=10)
    except Exception:
        raise AssertionError((popis, "expected", ocekavano, "read", klavesnice(xs, okno)))


def obsah(cesta):
    with open(cesta, "rb") as f:
        return f.read()


def cesky_opis(xs, tukal, snimky):
    with relace() as (prace, xs):
        profil = zaloz_profil(prace, "Pepa")
        osnovy(prace, TEXT, 50)
        app, hlavni = spust_jako(xs, tukal, "Pepa")
        xs.a11y_wait(HLAVNI, "Pepa", timeout=10)
        klavesa_hlavniho_okna(xs, hlavni, "F2")
        okno = xs.wait_window(CVICENI, timeout=20)
        xs.focus(okno)
        for krok, (stisk, klavesy, prsty) in enumerate(KROKY):
            if isinstance(stisk, tuple):
                xs.key(("shift+%d" if stisk[1] else "%d") % stisk[0])
            elif stisk:
                xs.type_keys(stisk)
            cekej_na(xs, CVICENI, (klavesy, prsty), "step %d" % krok)
            if snimky and krok in (0, 1):
                xs.screenshot(os.path.join(snimky, "opis-%d.png" % krok), okno)

        # Off: the window loses the keyboard and its height, the profile keeps the choice.
        sirka, vyska = rozmery(okno)
        xs.key("alt+p")
        xs.a11y_wait(CVICENI, lambda t: klavesnice(xs, CVICENI) is None, timeout=10)
        sirka_bez, vyska_bez = rozmery(okno)
        assert sirka_bez == sirka and vyska_bez < vyska - 100, (sirka, vyska, sirka_bez, vyska_bez)
        assert obsah(profil).endswith(b"[Psani]\r\nKlavesnice=0\r\n"), obsah(profil)
        if snimky:
            xs.screenshot(os.path.join(snimky, "opis-bez.png"), okno)
        xs.key("alt+p")
        cekej_na(xs, CVICENI, ("A", "levý malíček"), "switched on again")
        assert obsah(profil).endswith(b"[Psani]\r\nKlavesnice=1\r\n"), obsah(profil)

        xs.key("ctrl+u")
        xs.wait_window_gone(CVICENI, timeout=10)
        zavri(xs, app, hlavni)


def americka_klavesnice(xs, tukal, snimky):
    with relace() as (prace, xs):
        zaloz_profil(prace, "Pepa")
        app, hlavni = spust_jako(xs, tukal, "Pepa")
        xs.a11y_wait(HLAVNI, "Pepa", timeout=10)
        xs.set_layout("us")
        klavesa_hlavniho_okna(xs, hlavni, "F3")
        tester = xs.wait_window(TESTER, timeout=20)
        xs.focus(tester)
        xs.a11y_wait(TESTER, lambda t: klavesnice(xs, TESTER) is not None, timeout=10)
        # The driver keeps the Czech key map, so it presses the keys a Czech learner would:
        # the key left of U (now "y"), the key where Czech has "ě" (now "2").
        xs.type_keys("Do zě")
        zprava = xs.a11y_wait("Ťukal", lambda t: t["role"] == "alert", timeout=10)
        texty = [n["name"] for n in uzly(zprava) if n["role"] == "label"]
        assert any("není nastaveno české rozložení" in t and "setxkbmap cz" in t for t in texty), texty
        if snimky:
            xs.screenshot(os.path.join(snimky, "rozlozeni.png"), xs.wait_window("Ťukal", timeout=5))
        xs.key("Return")
        xs.wait_window_gone("Ťukal", timeout=10)
        # Once per run: more of the same says nothing more.
        xs.focus(tester)
        xs.type_keys("y2y2zy")
        xs.a11y_wait(TESTER, lambda t: "active" in t["states"], timeout=5)
        assert not [n for _, n in xs.bus.windows() if n["role"] == "alert"]
        xs.close_window(tester)
        xs.wait_window_gone(TESTER, timeout=10)
        zavri(xs, app, hlavni)


def main():
    tukal = priprav(sys.argv)
    if sys.argv[2:3] == ["--americka"]:
        americka_klavesnice(None, tukal, None)
        return 0
    cesky_opis(None, tukal, None)
    # One accessibility bus a process: the second session runs in a process of its own.
    kod = subprocess.call([sys.executable, os.path.abspath(__file__), tukal, "--americka"])
    if kod == 0:
        print("PASS")
    return kod


if __name__ == "__main__":
    sys.exit(main())
