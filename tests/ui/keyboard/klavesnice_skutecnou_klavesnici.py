#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Opens the keyboard guide of the real program under Xvfb with the Czech layout, holds
every key of the drawn keyboard with real X11 key events and reads back, as a screen
reader does, which keys are lit and which finger the guide names. Skips (exit 77) where
the X tools or the accessibility bus are missing, and fails instead under CI.

    klavesnice_skutecnou_klavesnici.py TUKAL_EXECUTABLE
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support", "ui"))
from ridic import (  # noqa: E402
    HLAVNI, klavesa_hlavniho_okna, priprav, relace,
    spust_jako, uzly, zaloz_profil, zavri)

V_KLIDU = "Stisknete-li některou z kláves, zobrazí se zde, kterým prstem máte tuto klávesu stisknout."
LM = "Tuto klávesu stiskněte levým malíčkem."
LP = "Tuto klávesu stiskněte levým prsteníčkem."
LS = "Tuto klávesu stiskněte levým prostředníčkem."
LU = "Tuto klávesu stiskněte levým ukazováčkem."
PU = "Tuto klávesu stiskněte pravým ukazováčkem."
PS = "Tuto klávesu stiskněte pravým prostředníčkem."
PP = "Tuto klávesu stiskněte pravým prsteníčkem."
PM = "Tuto klávesu stiskněte pravým malíčkem."
SHIFT = ("Tuto klávesu stiskněte levým, nebo pravým malíčkem. Vždy však opačným prstem, než "
         "kterým chcete psát velké písmeno. (Např.: Chcete-li napsat písmeno A, Shift "
         "stiskněte pravým malíčkem.)")
MEZERA = ("Mezerník stiskněte levým, nebo pravým palcem, podle toho, jak vám to více "
          "vyhovuje. (Pravděpodobně budete psát mezerník tím palcem, který vám při sepnutí "
          "rukou zůstane nahoře.)")
BEZE_ZMENY = None  # Ctrl and Alt leave the message as it was

# X11 key code → the keys lit (by the name a screen reader gives them) and the message.
KLAVESY = [
    (49, ["; °"], LM), (10, ["+ 1"], LM), (11, ["ě 2"], LM), (12, ["š 3"], LP),
    (13, ["č 4"], LS), (14, ["ř 5"], LU), (15, ["ž 6"], LU), (16, ["ý 7"], PU),
    (17, ["á 8"], PU), (18, ["í 9"], PS), (19, ["é 0"], PP), (20, ["= %"], PM),
    (21, ["´ ˇ"], PM), (22, ["Backspace"], PM),
    (23, ["Tab"], LM), (24, ["Q"], LM), (25, ["W"], LP), (26, ["E"], LS), (27, ["R"], LU),
    (28, ["T"], LU), (29, ["Z"], PU), (30, ["U"], PU), (31, ["I"], PS), (32, ["O"], PP),
    (33, ["P"], PM), (34, ["ú /"], PM), (35, [") ("], PM), (51, ["¨ '"], PM),
    (66, ["CapsLock"], LM), (38, ["A"], LM), (39, ["S"], LP), (40, ["D"], LS), (41, ["F"], LU),
    (42, ["G"], LU), (43, ["H"], PU), (44, ["J"], PU), (45, ["K"], PS), (46, ["L"], PP),
    (47, ["ů \""], PM), (48, ["§ !"], PM), (36, ["Enter"], PM),
    (50, ["Shift", "Shift"], SHIFT), (94, ["\\"], LM), (52, ["Y"], LM), (53, ["X"], LP), (54, ["C"], LS),
    (55, ["V"], LU), (56, ["B"], LU), (57, ["N"], PU), (58, ["M"], PU), (59, [", ?"], PS),
    (60, [". :"], PP), (61, ["- _"], PM), (62, ["Shift", "Shift"], SHIFT),
    (37, ["Ctrl", "Ctrl"], BEZE_ZMENY), (105, ["Ctrl", "Ctrl"], BEZE_ZMENY),
    (64, ["Alt", "Alt"], BEZE_ZMENY), (108, ["Alt", "Alt"], BEZE_ZMENY),
    (65, ["Mezerník"], MEZERA),
    # Keys the drawn keyboard lacks: nothing lights, the message stays.
    (67, [], BEZE_ZMENY), (113, [], BEZE_ZMENY), (87, [], BEZE_ZMENY),
]


def stav(strom):
    """(names of the lit keys, the guide's message)"""
    svitici = sorted(n["name"] for n in uzly(strom) if n["description"] == "stisknutá")
    [zprava] = [n["name"] for n in uzly(strom)
                if n["role"] == "label" and n["description"] == "Zpráva"]
    return svitici, zprava


def main():
    tukal = priprav(sys.argv)
    titulek = "Klávesnice"

    with relace() as (prace, xs):
        zaloz_profil(prace, "Jana")
        app, hlavni = spust_jako(xs, tukal, "Jana")
        xs.a11y_wait(HLAVNI, "Jana", timeout=10)

        klavesa_hlavniho_okna(xs, hlavni, "ctrl+k")
        okno = xs.wait_window(titulek, timeout=10)
        xs.focus(okno)
        xs.a11y_wait(titulek, V_KLIDU, timeout=10)

        chyby = []
        zprava_pred = V_KLIDU
        for kod, svitici, zprava in KLAVESY:
            ocekavano = (sorted(svitici), zprava if zprava is not BEZE_ZMENY else zprava_pred)
            xs.key_down(str(kod))
            try:
                xs.a11y_wait(titulek, lambda t: stav(t) == ocekavano, timeout=5)
            except Exception:
                chyby.append((kod, "held", stav(xs.a11y_tree(titulek)), ocekavano))
            xs.key_up(str(kod))
            if svitici:
                ocekavano, zprava_pred = ([], V_KLIDU), V_KLIDU
                try:
                    xs.a11y_wait(titulek, lambda t: stav(t) == ocekavano, timeout=5)
                except Exception:
                    chyby.append((kod, "released", stav(xs.a11y_tree(titulek)), ocekavano))
        assert not chyby, "\n".join(map(str, chyby))

        xs.key("Escape")
        xs.wait_window_gone(titulek, timeout=10)
        zavri(xs, app, hlavni)
    print("PASS: %d keys" % len(KLAVESY))
    return 0


if __name__ == "__main__":
    sys.exit(main())
