#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Takes the screenshots of the AppStream metainfo from the real program under Xvfb, as a
new learner sees it: the user selection at the first start, the first exercise, the
keyboard guide with a key held. Run it on an installed Ťukal and commit the pictures:

    scripts/take-screenshots.py build/release/stage/usr/bin/tukal dist/snimky
"""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "support", "ui"))
from ridic import VYBER, priprav, relace, spust, zavri  # noqa: E402


def main():
    tukal = priprav(sys.argv)
    cil = sys.argv[2]
    with relace() as (prace, xs):
        app, hlavni = spust(xs, tukal)
        vyber = xs.wait_window(VYBER, timeout=10)
        xs.a11y_wait(VYBER, lambda t: True, timeout=30)
        xs.key("Tab")
        xs.key("Tab")
        xs.type_keys("Jana")
        time.sleep(0.5)
        xs.screenshot(os.path.join(cil, "vyber-uzivatele.png"), hlavni, vyber)
        xs.key("Return")
        xs.a11y_wait(VYBER, "Jana", timeout=10)
        xs.key("Return")
        xs.wait_window_gone(VYBER, timeout=10)

        xs.focus(hlavni)
        xs.key("F2")
        cviceni = xs.wait_window("Cvičení 1", timeout=20)
        xs.focus(cviceni)
        time.sleep(0.5)
        xs.screenshot(os.path.join(cil, "prvni-cviceni.png"), cviceni)
        xs.key("alt+u")  # "Ukončit cvičení"
        xs.wait_window_gone("Cvičení 1", timeout=10)

        xs.focus(hlavni)
        xs.key("ctrl+k")
        klavesnice = xs.wait_window("Klávesnice", timeout=10)
        xs.focus(klavesnice)
        xs.key_down("f")
        time.sleep(0.5)
        xs.screenshot(os.path.join(cil, "klavesnice.png"), klavesnice)
        xs.key_up("f")
        xs.key("Escape")
        xs.wait_window_gone("Klávesnice", timeout=10)
        zavri(xs, app, hlavni)
    return 0


if __name__ == "__main__":
    sys.exit(main())
