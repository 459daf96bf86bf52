# SPDX-License-Identifier: GPL-3.0-or-later
"""What every test that drives the real program under Xvfb needs: the check for the tools,
a session with the Czech layout, the accessibility bus and an empty home, the start of the
program past the user selection and its clean end.

The test scripts are run as SCRIPT TUKAL_EXECUTABLE. The program is started the way a
desktop starts it: from a folder that has nothing of Ťukal's, with an empty home, so it
works in $HOME/.local/share/tukal.

Where a tool is missing a script exits 77 (skipped), or fails under CI (CI=true), where
everything must be installed.
"""
import contextlib
import importlib.util
import os
import shutil
import sys
import time

import pristupnost
from xsezeni import DriveError, XSession, wait_until

SKIP = 77
HLAVNI, VYBER = "Ťukal 1.02", "Výběr uživatele"


def chybejici_nastroje():
    chybi = [p for p in ("Xvfb", "setxkbmap", "xkbcomp", "dbus-daemon") if not shutil.which(p)]
    if not os.path.exists(pristupnost.LAUNCHER):
        chybi.append("at-spi2-core")
    if importlib.util.find_spec("Xlib") is None:
        chybi.append("python3-xlib")
    try:
        import gi
        gi.require_version("Atspi", "2.0")
    except (ImportError, ValueError):
        chybi.append("gir1.2-atspi-2.0")
    return chybi


def vyzaduj(chybi):
    """Ends the script where tools are missing: skipped, or failed under CI."""
    if not chybi:
        return
    if os.environ.get("CI") == "true":
        print("FAIL: missing " + ", ".join(chybi) + " (scripts/install-deps.sh installs them)")
        sys.exit(1)
    print("SKIP: missing " + ", ".join(chybi))
    sys.exit(SKIP)


def priprav_relaci(dalsi_chybejici=()):
    """Ends the script where the machine cannot drive the program (or lacks what else
    the script needs), and sets up this process for driving it."""
    vyzaduj(chybejici_nastroje() + list(dalsi_chybejici))
    # The other tests run on the offscreen platform; these need the real X server.
    os.environ.pop("QT_QPA_PLATFORM", None)
    # The unit tests watch our own leaks; here the X and accessibility libraries would
    # report theirs and turn a clean exit into a failure.
    os.environ["ASAN_OPTIONS"] = "detect_leaks=0"


def priprav(argv):
    """The program to drive, from the script's arguments."""
    priprav_relaci()
    return os.path.abspath(argv[1])


class Relace(XSession):
    """The X session, its accessibility bus and an empty home for the program. One a
    process: libatspi stays with the first accessibility bus it meets."""

    def __init__(self):
        super().__init__(layout="cz")
        try:
            self.bus = pristupnost.A11yBus(self.display, os.path.join(self.tmp, "bus"))
        except Exception:
            self.stop()
            raise
        self.domov = os.path.join(self.tmp, "domov")
        self.jinde = os.path.join(self.tmp, "jinde")
        os.makedirs(self.domov)
        os.makedirs(self.jinde)

    def env(self, extra=None):
        env = super().env(extra)
        for promenna in ("XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_DIRS"):
            env.pop(promenna, None)
        env["HOME"] = self.domov
        env.update(extra or {})
        return env

    def stop(self):
        super().stop()
        shutil.rmtree(self.tmp, ignore_errors=True)

    # --- reading the windows ---------------------------------------------------------

    def a11y_tree(self, titulek, timeout=5):
        return self.bus.tree(titulek, timeout=timeout)

    def a11y_wait(self, titulek, podminka, timeout=5):
        """Polls until `podminka` holds for the window: a text it must show, or a check of
        its tree. Returns the tree."""
        if isinstance(podminka, str):
            text = podminka
            podminka = lambda strom: text in pristupnost.texts(strom)  # noqa: E731

        def drzi():
            try:
                strom = self.bus.tree(titulek, timeout=0)
            except DriveError:
                return None
            return strom if podminka(strom) else None
        try:
            return wait_until(drzi, timeout, "%s in %s" % (podminka, titulek))
        except DriveError:
            try:
                ukazka = pristupnost.texts(self.bus.tree(titulek, timeout=0))
            except DriveError:
                ukazka = "(no such window; windows: %s)" % self.titles()
            raise DriveError("timed out in %r; it shows %s" % (titulek, ukazka))

    def a11y_find(self, titulek, **podle):
        return pristupnost.find(self.a11y_tree(titulek), **podle)

    def a11y_text_after(self, titulek, popisek):
        return pristupnost.text_after(self.a11y_tree(titulek), popisek)

    def a11y_press(self, titulek, jmeno):
        uzly = [u for u in self.a11y_find(titulek, name=jmeno) if u["actions"]]
        if len(uzly) != 1:
            raise DriveError("%d things to press named %r in %s" % (len(uzly), jmeno, titulek))
        pristupnost.press(self.bus, uzly[0])


@contextlib.contextmanager
def relace():
    """(the program's working folder, the session). The folder is where the program
    will make it: nothing is there until a test or the program puts it there."""
    with Relace() as xs:
        yield os.path.join(xs.domov, ".local", "share", "tukal"), xs


uzly = pristupnost.nodes


def zaloz_profil(prace, jmeno, cislo_cviceni=1):
    """A learner at exercise `cislo_cviceni` (the first unless given) in prace/Uzivatele;
    returns the profile's path."""
    slozka = os.path.join(prace, "Uzivatele")
    os.makedirs(slozka, exist_ok=True)
    profil = os.path.join(slozka, jmeno + ".uzi")
    with open(profil, "wb") as f:
        f.write(b"[Uzivatel]\r\nJmeno=%s\r\nCislo cviceni=%d\r\n"
                % (jmeno.encode("cp1250"), cislo_cviceni))
    return profil


def nainstalovane_osnovy(tukal):
    """The compiled course installed beside the program, or None where the build has none."""
    osnovy = os.path.join(os.path.dirname(tukal), "..", "share", "tukal", "Osnovy.dat")
    return osnovy if os.path.exists(osnovy) else None


def cekej_na_okno(xs, titulek):
    """The window once it is shown, focused and made the active window by the program."""
    okno = xs.wait_window(titulek, timeout=20)
    xs.focus(okno)
    xs.a11y_wait(titulek, lambda t: "active" in t["states"], timeout=20)
    return okno


def zamereny(xs, titulek):
    """The nodes with the focus in the window (the one a screen reader speaks)."""
    return [n for n in uzly(xs.a11y_tree(titulek)) if "focused" in n["states"]]


def spust(xs, tukal, argv=(), env=None):
    """Starts the program from a folder that has nothing of Ťukal's and focuses the user
    selection it opens with; returns (the running program, its main window)."""
    app = xs.launch([tukal, *argv], cwd=xs.jinde, env=env)
    try:
        hlavni = xs.wait_window(HLAVNI, timeout=60, pid=app.pid)
    except DriveError:
        raise DriveError("no main window; the program said:\n" + app.output())
    xs.focus(hlavni)
    vyber = xs.wait_window(VYBER, timeout=30)
    xs.focus(vyber)
    # Keys go to the dialog only once the program has made it the active window, which
    # on a busy machine comes well after the X focus.
    xs.a11y_wait(VYBER, lambda t: "active" in t["states"], timeout=20)
    # Right after start Qt may still be setting up its compose table: a dead key in the
    # first moments can lose its accent (seen about once in three fast starts).
    time.sleep(0.5)
    return app, hlavni


def spust_jako(xs, tukal, jmeno):
    """Starts the program and picks the learner `jmeno`, the first in the list."""
    app, hlavni = spust(xs, tukal)
    xs.a11y_wait(VYBER, jmeno, timeout=30)
    xs.key("Down")
    xs.key("Return")
    xs.wait_window_gone(VYBER, timeout=10)
    return app, hlavni


def cekej_na_konec(app):
    kod = app.wait_exit(timeout=30)
    assert kod == 0, ("exit code", kod, app.output())


def zavri(xs, app, hlavni):
    """Closes the main window; the program must end cleanly."""
    xs.focus(hlavni)
    xs.close_window(hlavni)
    cekej_na_konec(app)


def klavesa_hlavniho_okna(xs, hlavni, *klavesy):
    """Presses keys in the main window once the program has made it the active window
    again: on a busy machine it may still be finishing with a window just closed, and a
    key it gets before then is lost. The X focus is asked for again while waiting, since
    a window that closed meanwhile may have taken it along."""
    def aktivni(t):
        if "active" in t["states"]:
            return True
        xs.focus(hlavni)
        return False

    xs.focus(hlavni)
    xs.a11y_wait(HLAVNI, aktivni, timeout=20)
    xs.key(*klavesy)
