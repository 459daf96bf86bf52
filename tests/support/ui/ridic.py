"""What every test that drives the real program under Xvfb needs: the check for the X
tools, the accessibility bus and the driver module, a session with the Czech layout in a
fresh working folder, the start of the program past the user selection and its clean end.

The test scripts are run as SCRIPT TUKAL_EXECUTABLE XDRIVE_FOLDER.
"""
import contextlib
import os
import shutil
import sys
import tempfile

SKIP = 77
HLAVNI, VYBER = "Ťukal 1.02", "Výběr uživatele"


def priprav(argv):
    """The program to drive; exits with SKIP where the machine cannot drive it."""
    tukal, nastroje = os.path.abspath(argv[1]), argv[2]
    potreba = ["Xvfb", "xdotool", "setxkbmap", "xkbcomp", "xprop", "dbus-daemon"]
    chybi = [p for p in potreba if not shutil.which(p)]
    if not os.path.exists(os.path.join(nastroje, "xdrive.py")):
        chybi.append("xdrive.py")
    if not os.path.exists("/usr/libexec/at-spi-bus-launcher"):
        chybi.append("at-spi2-core")
    if chybi:
        print("SKIP: missing " + ", ".join(chybi))
        sys.exit(SKIP)
    sys.path.insert(0, nastroje)
    # The other tests run on the offscreen platform; these need the real X server.
    os.environ.pop("QT_QPA_PLATFORM", None)
    # The unit tests watch our own leaks; here the X and accessibility libraries would
    # report theirs and turn a clean exit into a failure.
    os.environ["ASAN_OPTIONS"] = "detect_leaks=0"
    return tukal


@contextlib.contextmanager
def relace():
    """(working folder, X session with the Czech layout and the accessibility bus)"""
    from xdrive import XSession
    with tempfile.TemporaryDirectory() as prace, XSession.start(layout="cz", a11y=True) as xs:
        yield prace, xs


def uzly(strom):
    """Every node of an accessibility tree, the root first."""
    yield strom
    for dite in strom.get("children", []):
        yield from uzly(dite)


def zaloz_profil(prace, jmeno):
    """A learner at the first exercise in prace/Uzivatele; returns the profile's path."""
    slozka = os.path.join(prace, "Uzivatele")
    os.makedirs(slozka, exist_ok=True)
    profil = os.path.join(slozka, jmeno + ".uzi")
    with open(profil, "wb") as f:
        f.write(b"[Uzivatel]\r\nJmeno=" + jmeno.encode("cp1250") + b"\r\nCislo cviceni=1\r\n")
    return profil


def spust(xs, tukal, prace):
    """Starts the program in prace and focuses the user selection it opens with;
    returns (the running program, its main window)."""
    app = xs.launch([tukal], cwd=prace)
    hlavni = xs.wait_window(HLAVNI, timeout=60, pid=app.pid)
    xs.focus(hlavni)
    vyber = xs.wait_window(VYBER, timeout=30)
    xs.focus(vyber)
    return app, hlavni


def spust_jako(xs, tukal, prace, jmeno):
    """Starts the program and picks the learner `jmeno`, the first in the list."""
    app, hlavni = spust(xs, tukal, prace)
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
