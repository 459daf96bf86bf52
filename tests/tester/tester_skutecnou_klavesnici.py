#!/usr/bin/env python3
"""The free test of the real program under Xvfb with the Czech layout and real key
presses, read back as a screen reader reads it: a whole test typed (one error on the
way), the result figures, the difficulty written to the profile, a test saved, another
text imported and the saved test opened again. Skips (exit 77) where Xvfb, the X tools,
the accessibility bus or the driver module are missing.

    tester_skutecnou_klavesnici.py TUKAL_EXECUTABLE XDRIVE_FOLDER
"""
import math
import os
import shutil
import sys
import tempfile

SKIP = 77
HLAVNI, VYBER, TESTER = "Ťukal 1.02", "Výběr uživatele", "Ťukal - Tester"
VYSLEDEK, OBTIZNOST = "Vyhodnocení testu", "Nastavení obtížnosti"
UKAZKA = ("Do tohoto okna si můžete nahrát vlastní test "
          "a vyzkoušet si na něm rychlost a chybovost svého psaní.")
ZOBRAZENO = ("Do_tohoto_okna_si_můžete_nahrát_vlastní_test_\r\n"
             "a_vyzkoušet_si_na_něm_rychlost_a_chybovost_svého_\r\n"
             "psaní.\r\n")


def uzly(strom):
    yield strom
    for dite in strom.get("children", []):
        yield from uzly(dite)


def cislo(xs, popisek):
    """The number a screen reader reads with the caption `popisek` in the tester."""
    [uzel] = [n for n in uzly(xs.a11y_tree(TESTER)) if n["description"] == popisek]
    return uzel["name"]


def text_testu(xs):
    [plocha] = xs.a11y_find(TESTER, role="text", name="Text k opsání")
    return plocha["text"]


def rychlost(uhozy, sekundy):
    """Strokes per minute; the program rounds on a 64-bit significand, so where the
    exact quotient is close to a half either neighbour may come out."""
    presne = uhozy * 60 / sekundy
    return {math.floor(presne), math.ceil(presne)}


def nastav_obtiznost(xs, na_splneni, za_chybu):
    xs.key("alt+v")
    xs.key("o")
    dialog = xs.wait_window(OBTIZNOST, timeout=10)
    xs.focus(dialog)
    xs.a11y_wait(OBTIZNOST, lambda t: True, timeout=10)
    xs.key("ctrl+a")
    xs.type_keys(na_splneni)
    xs.key("Tab")
    xs.type_keys(za_chybu)
    xs.key("Return")  # OK is the default button
    xs.wait_window_gone(OBTIZNOST, timeout=10)


def vyber_soubor(xs, titulek, jmeno):
    dialog = xs.wait_window(titulek, timeout=20)
    xs.focus(dialog)
    xs.a11y_wait(titulek, lambda t: True, timeout=10)
    xs.type_keys(jmeno)
    xs.key("Return")
    xs.wait_window_gone(titulek, timeout=10)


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

    os.environ.pop("QT_QPA_PLATFORM", None)
    os.environ["ASAN_OPTIONS"] = "detect_leaks=0"

    with tempfile.TemporaryDirectory() as prace, XSession.start(layout="cz", a11y=True) as xs:
        os.makedirs(os.path.join(prace, "Uzivatele"))
        os.makedirs(os.path.join(prace, "Testy"))
        profil = os.path.join(prace, "Uzivatele", "Pepa.uzi")
        with open(profil, "wb") as f:
            f.write(b"[Uzivatel]\r\nJmeno=Pepa\r\nCislo cviceni=1\r\n")
        with open(os.path.join(prace, "Testy", "jiny.txt"), "wb") as f:
            f.write("Úplně jiný text".encode("cp1250"))

        app = xs.launch([tukal], cwd=prace)
        hlavni = xs.wait_window(HLAVNI, timeout=60, pid=app.pid)
        xs.focus(hlavni)
        vyber = xs.wait_window(VYBER, timeout=30)
        xs.focus(vyber)
        xs.a11y_wait(VYBER, "Pepa", timeout=30)
        xs.key("Down")
        xs.key("Return")
        xs.wait_window_gone(VYBER, timeout=10)

        xs.focus(hlavni)
        xs.key("F3")
        tester = xs.wait_window(TESTER, timeout=20)
        xs.focus(tester)
        xs.a11y_wait(TESTER, lambda t: True, timeout=30)
        assert text_testu(xs) == ZOBRAZENO, text_testu(xs)
        assert cislo(xs, "Úhozů na splnění cvičení:") == "100"

        # The whole sample with one wrong key: "x" where the space after "okna" belongs.
        zvonek = xs.bell_watcher()
        xs.type_keys(UKAZKA[:14])
        xs.type_keys("x")
        xs.type_keys(UKAZKA[14:])
        vysledek = xs.wait_window(VYSLEDEK, timeout=30)
        xs.a11y_wait(VYSLEDEK, lambda t: True, timeout=10)
        cisla = {c: xs.a11y_text_after(VYSLEDEK, c) for c in (
            "Celkový čas:", "Čistých úhozů za minutu:", "Chybovost:", "Hrubých úhozů za minutu:",
            "Celkový počet úhozů:", "Celkový počet čistých úhozů:", "Počet chyb:",
            "Za chybu se odečítá:")}
        # 100 characters, "D" weighs 2: 101 gross strokes, one error costs 20.
        sekundy = int(cisla["Celkový čas:"])
        assert sekundy >= 1, cisla
        assert cisla["Celkový počet úhozů:"] == "101", cisla
        assert cisla["Celkový počet čistých úhozů:"] == "81", cisla
        assert cisla["Počet chyb:"] == "1", cisla
        assert cisla["Za chybu se odečítá:"] == "20", cisla
        assert cisla["Chybovost:"] == "0,99", cisla
        ciste = int(cisla["Čistých úhozů za minutu:"])
        assert ciste in rychlost(81, sekundy), cisla
        assert int(cisla["Hrubých úhozů za minutu:"]) in rychlost(101, sekundy), cisla
        verdikt = "Test byl úspěšně splněn." if ciste >= 100 else "Test byl neúspěšný"
        xs.a11y_wait(VYSLEDEK, verdikt, timeout=5)
        assert zvonek.poll() == 1, "one beep for the one wrong key"
        xs.focus(vysledek)
        xs.key("Return")
        xs.wait_window_gone(VYSLEDEK, timeout=10)
        xs.a11y_wait(TESTER, lambda t: cislo(xs, "Počet chyb:") == "0", timeout=10)
        assert cislo(xs, "úhozů za min.") == "0"

        # The difficulty goes to the tester and into the profile.
        xs.focus(tester)
        nastav_obtiznost(xs, "150", "5")
        xs.a11y_wait(TESTER, lambda t: cislo(xs, "Úhozů na splnění cvičení:") == "150", timeout=10)
        assert cislo(xs, "Za chybu se odečte úhozů:") == "5"
        with open(profil, "rb") as f:
            obsah = f.read()
        assert b"[Tester]\r\nUhozu na splneni=150\r\nUhozu za chybu=5\r\n" in obsah, obsah

        # Saved in "Testy" (the extension added), byte for byte.
        xs.focus(tester)
        xs.key("ctrl+s")
        vyber_soubor(xs, "Uložit jako", "muj")
        ulozeny = os.path.join(prace, "Testy", "muj.tst")
        with open(ulozeny, "rb") as f:
            bajty = f.read()
        ocekavane = b"TST" + (150).to_bytes(2, "little") + (5).to_bytes(2, "little") + \
            ZOBRAZENO.encode("cp1250")
        assert bajty == ocekavane, bajty

        # Another text and another difficulty, then the saved test back.
        xs.focus(tester)
        xs.key("alt+v")
        xs.key("n")
        vyber_soubor(xs, "Otevřít", "jiny.txt")
        xs.a11y_wait(TESTER, lambda t: text_testu(xs) == "Úplně_jiný_\r\ntext\r\n", timeout=10)
        xs.focus(tester)
        nastav_obtiznost(xs, "60", "3")
        xs.focus(tester)
        xs.key("ctrl+o")
        vyber_soubor(xs, "Otevřít", "muj.tst")
        xs.a11y_wait(TESTER, lambda t: text_testu(xs) == ZOBRAZENO, timeout=10)
        assert cislo(xs, "Úhozů na splnění cvičení:") == "150"
        assert cislo(xs, "Za chybu se odečte úhozů:") == "5"
        with open(profil, "rb") as f:
            obsah = f.read()
        assert b"Uhozu na splneni=60\r\nUhozu za chybu=3\r\n" in obsah, obsah

        xs.focus(tester)
        xs.close_window(tester)
        xs.wait_window_gone(TESTER, timeout=10)
        xs.focus(hlavni)
        xs.close_window(hlavni)
        kod = app.wait_exit(timeout=30)
        assert kod == 0, ("exit code", kod, app.output())
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
