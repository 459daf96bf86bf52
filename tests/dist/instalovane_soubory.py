#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What `cmake --install` puts in place, checked as the desktop checks it: the desktop
entry and the AppStream metainfo pass their validators, the icon is there in every size
the entry's theme needs, the man pages render without a warning, and the course and the
licence are installed.

    instalovane_soubory.py STAGE BUILD
"""
import gzip
import os
import shutil
import struct
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support", "ui"))
from ridic import vyzaduj  # noqa: E402

ID = "cz.tukal.Tukal"
VELIKOSTI = [16, 22, 24, 32, 48, 64, 128, 256]


def velikost_png(cesta):
    with open(cesta, "rb") as f:
        hlavicka = f.read(24)
    assert hlavicka[:8] == b"\x89PNG\r\n\x1a\n", cesta
    return struct.unpack(">II", hlavicka[16:24])


def over_prikaz(prikaz):
    beh = subprocess.run(prikaz, capture_output=True, text=True)
    assert beh.returncode == 0, (prikaz, beh.stdout, beh.stderr)
    return beh.stdout + beh.stderr


def main():
    vyzaduj([n for n in ("desktop-file-validate", "appstreamcli", "groff") if not shutil.which(n)])
    usr = os.path.join(sys.argv[1], "usr")
    share = os.path.join(usr, "share")

    for soubor in ("bin/tukal", "bin/tukal-osnovy", "share/tukal/Osnovy.dat", "share/tukal/Zkousky.txt",
                   "share/doc/tukal/copyright", "share/doc/tukal/changelog.gz",
                   "share/doc/tukal/FORMAT.md",
                   "share/icons/hicolor/scalable/apps/%s.svg" % ID):
        assert os.path.isfile(os.path.join(usr, soubor)), soubor

    zaznam = os.path.join(share, "applications", ID + ".desktop")
    vystup = over_prikaz(["desktop-file-validate", zaznam])
    assert vystup.strip() == "", vystup
    metainfo = os.path.join(share, "metainfo", ID + ".metainfo.xml")
    over_prikaz(["appstreamcli", "validate", "--no-net", metainfo])
    with open(metainfo, encoding="utf-8") as f:
        obsah = f.read()
    assert "<project_license>GPL-3.0-or-later</project_license>" in obsah
    assert "<launchable type=\"desktop-id\">%s.desktop</launchable>" % ID in obsah

    for velikost in VELIKOSTI:
        ikona = os.path.join(share, "icons", "hicolor", "%dx%d" % (velikost, velikost), "apps",
                             ID + ".png")
        assert velikost_png(ikona) == (velikost, velikost), ikona

    for prikaz in ("tukal", "tukal-osnovy"):
        stranka = os.path.join(share, "man", "man1", prikaz + ".1.gz")
        with gzip.open(stranka, "rb") as f:
            zdroj = f.read()
        beh = subprocess.run(["groff", "-man", "-Tutf8", "-ww", "-z"], input=zdroj,
                             capture_output=True)
        assert beh.returncode == 0 and not beh.stderr, (stranka, beh.stderr.decode())
    # The Czech page is UTF-8, as man-db reads it through preconv.
    stranka = os.path.join(share, "man", "cs", "man1", "tukal.1.gz")
    with gzip.open(stranka, "rb") as f:
        beh = subprocess.run(["groff", "-k", "-man", "-Tutf8", "-ww", "-z"], input=f.read(),
                             capture_output=True)
    assert beh.returncode == 0 and not beh.stderr, (stranka, beh.stderr.decode())
    # The options answer on the terminal, without a display.
    bez_displeje = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    bez_displeje["ASAN_OPTIONS"] = "detect_leaks=0"
    tukal = os.path.join(usr, "bin", "tukal")
    for volba, kod, vystup in (("--version", 0, "Ťukal "), ("--help", 0, "--version"),
                               ("--nic", 2, "Neznámá volba: nic")):
        beh = subprocess.run([tukal, volba], capture_output=True, text=True, env=bez_displeje,
                             timeout=60)
        assert beh.returncode == kod and vystup in beh.stdout + beh.stderr, (volba, beh)
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
