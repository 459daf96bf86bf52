#!/usr/bin/env python3
"""Starts the real program under Xvfb as a new learner would: a Czech keyboard layout,
real key presses (dead keys included), and the window read back as a screen reader
reads it. Skips (exit 77) where Xvfb, the X tools, the accessibility bus or the driver
module are missing.

    start_skutecnou_klavesnici.py TUKAL_EXECUTABLE XDRIVE_FOLDER
"""
import os
import shutil
import sys
import tempfile

SKIP = 77


def main():
    tukal, nastroje = os.path.abspath(sys.argv[1]), sys.argv[2]
    potreba = ["Xvfb", "xdotool", "setxkbmap", "xkbcomp", "xprop", "dbus-daemon"]
    chybi = [p for p in potreba if not shutil.which(p)]
    if not os.path.exists(os.path.join(nastroje, "xdrive.py")):
        chybi.append("xdrive.py")
    if not os.path.exists("/usr/libexec/at-spi-bus-launcher"):
        chybi.append("at-spi2-core")
    if chybi:
        print("SKIP: missing " + ", ".join(chybi))
        return SKIP
    sys.path.insert(0, nastroje)
    from xdrive import XSession

    # The tests run on the offscreen platform; this one needs the real X server.
    os.environ.pop("QT_QPA_PLATFORM", None)
    os.environ["ASAN_OPTIONS"] = "detect_leaks=0"
    hlavni_titulek, vyber_titulek = "Ťukal 1.02", "Výběr uživatele"

    with tempfile.TemporaryDirectory() as prace, XSession.start(layout="cz", a11y=True) as xs:
        # A new learner: no "Uzivatele" yet. Type a name, create it, confirm with Enter.
        app = xs.launch([tukal], cwd=prace)
        hlavni = xs.wait_window(hlavni_titulek, timeout=60, pid=app.pid)
        xs.focus(hlavni)
        vyber = xs.wait_window(vyber_titulek, timeout=30)
        xs.focus(vyber)
        xs.a11y_wait(vyber_titulek, lambda t: True, timeout=30)
        xs.key("Tab")  # OK is disabled: Cancel
        xs.key("Tab")  # the name box
        xs.type_keys("Čeněk Ťuk")
        xs.a11y_wait(vyber_titulek, lambda t: any(
            n["role"] == "text" and n["text"] == "Čeněk Ťuk" for n in uzly(t)), timeout=10)
        xs.key("Return")  # creates the user, selects it, focus to the list
        xs.a11y_wait(vyber_titulek, "Čeněk Ťuk", timeout=10)
        xs.key("Return")  # OK
        xs.wait_window_gone(vyber_titulek, timeout=10)
        xs.a11y_wait(hlavni_titulek, "Čeněk Ťuk", timeout=10)
        jmeno = xs.a11y_text_after(hlavni_titulek, "Jméno:")
        cislo = xs.a11y_text_after(hlavni_titulek, "Číslo cvičení:")
        assert (jmeno, cislo) == ("Čeněk Ťuk", "1"), (jmeno, cislo)
        soubor = os.path.join(prace, "Uzivatele", "Čeněk Ťuk.uzi")
        with open(soubor, "rb") as f:
            obsah = f.read()
        ocekavany = b"[Uzivatel]\r\nJmeno=" + "Čeněk Ťuk".encode("cp1250") + b"\r\nCislo cviceni=1\r\n"
        assert obsah == ocekavany, obsah
        xs.focus(hlavni)
        xs.close_window(hlavni)
        kod = app.wait_exit(timeout=30)
        assert kod == 0, ("exit code", kod, app.output())

        # Cancelling at start without a user warns; No ends the program.
        os.remove(soubor)
        app = xs.launch([tukal], cwd=prace)
        hlavni = xs.wait_window(hlavni_titulek, timeout=60, pid=app.pid)
        xs.focus(hlavni)
        vyber = xs.wait_window(vyber_titulek, timeout=30)
        xs.focus(vyber)
        xs.a11y_wait(vyber_titulek, lambda t: True, timeout=30)
        xs.key("Escape")
        xs.a11y_wait("Varování", lambda t: t["role"] == "alert", timeout=10)
        xs.a11y_wait("Varování", "Jestliže nezvolíte uživatele, pak se program ukončí. "
                                 "Chcete zvolit uživatele.", timeout=10)
        xs.a11y_press("Varování", "Ne")
        kod = app.wait_exit(timeout=30)
        assert kod == 0, ("exit code", kod, app.output())
    print("PASS")
    return 0


def uzly(strom):
    yield strom
    for dite in strom.get("children", []):
        yield from uzly(dite)


if __name__ == "__main__":
    sys.exit(main())
