# SPDX-License-Identifier: GPL-3.0-or-later
"""The installed program started as a new learner starts it from the desktop menu: the
desktop entry's command, from a folder that has nothing of Ťukal's, with an empty home
and no other installed course in reach."""
import configparser
import os
import shlex
import subprocess
import tempfile

from ridic import (HLAVNI, VYBER, klavesa_hlavniho_okna, relace,
                   spust, uzly, zavri)

ID = "cz.tukal.Tukal"


def prikaz_z_nabidky(usr):
    """The command of the installed desktop entry, split as a desktop splits it."""
    zaznam = configparser.ConfigParser(interpolation=None)
    zaznam.optionxform = str
    zaznam.read(os.path.join(usr, "share", "applications", ID + ".desktop"), encoding="utf-8")
    return shlex.split(zaznam["Desktop Entry"]["Exec"])


def prvni_radek_kurzu(usr):
    """The first line of the installed course's first exercise, taken apart by the
    installed course compiler."""
    with tempfile.TemporaryDirectory() as slozka:
        zdroj = os.path.join(slozka, "kurz.txt")
        subprocess.run([os.path.join(usr, "bin", "tukal-osnovy"), "rozloz",
                        os.path.join(usr, "share", "tukal", "Osnovy.dat"), zdroj], check=True)
        with open(zdroj, encoding="utf-8") as f:
            radky = f.read().split("\n")
    zacatek = next(i for i, r in enumerate(radky) if r.startswith("cviceni 1 "))
    return next(r[2:] for r in radky[zacatek + 1:] if r.startswith("| ") and r[2:].strip())


def over(koren):
    """Runs the program installed under koren/usr from its menu entry up to its first
    exercise; raises AssertionError where it does not get there."""
    usr = os.path.join(os.path.abspath(koren), "usr")
    prikaz = prikaz_z_nabidky(usr)
    radek = prvni_radek_kurzu(usr)
    with relace() as (prace, xs), tempfile.TemporaryDirectory() as zadna_data:
        prostredi = {"PATH": os.path.join(usr, "bin") + os.pathsep + os.environ["PATH"],
                     "XDG_DATA_DIRS": zadna_data}
        app, hlavni = spust(xs, prikaz[0], argv=prikaz[1:], env=prostredi)

        # A new learner, with a name that needs the dead keys.
        jmeno = "Žofie Ďurčová"
        # The name box has the focus.
        xs.a11y_wait(VYBER, lambda t: any(
            n["role"] == "text" and "focused" in n["states"] for n in uzly(t)), timeout=30)
        xs.type_keys(jmeno)
        xs.key("Return")
        xs.a11y_wait(VYBER, jmeno, timeout=10)
        xs.key("Return")
        xs.wait_window_gone(VYBER, timeout=10)
        xs.a11y_wait(HLAVNI, jmeno, timeout=10)
        profil = os.path.join(prace, "Uzivatele", jmeno + ".uzi")
        assert os.path.isfile(profil), os.listdir(prace)
        assert sorted(os.listdir(prace)) == ["Testy", "Uzivatele"], os.listdir(prace)
        assert os.listdir(xs.jinde) == [], os.listdir(xs.jinde)

        # The first exercise, from the installed course.
        klavesa_hlavniho_okna(xs, hlavni, "F2")
        okno = xs.wait_window("Cvičení 1", timeout=20)
        xs.focus(okno)
        xs.a11y_wait("Cvičení 1", lambda t: any(
            radek in (u["text"] or "") or radek in u["name"] for u in uzly(t)), timeout=10)
        xs.key("alt+u")  # "Ukončit cvičení"
        xs.wait_window_gone("Cvičení 1", timeout=10)
        zavri(xs, app, hlavni)
