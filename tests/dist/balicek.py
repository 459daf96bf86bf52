#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Debian package `make deb` builds, made here by CPack from this build: it depends on
the libraries its programs load and on what Qt loads at run time beyond them, lintian
finds no error in it, and unpacked into a staging root it starts from its menu entry with
an empty home and runs the first exercise from its own course.

    balicek.py STAGE BUILD
"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support", "ui"))
import instalovany  # noqa: E402
from ridic import priprav_relaci  # noqa: E402

# Loaded by Qt at run time, so no library dependency names them.
ZA_BEHU = ["qt6-qpa-plugins", "qt6-translations-l10n", "fonts-liberation", "fonts-comic-neue"]
# Libraries the programs link; dpkg-shlibdeps must have found them.
KNIHOVNY = ["libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6"]


def main():
    priprav_relaci(n for n in ("cpack", "lintian", "dpkg-deb", "dpkg-shlibdeps")
                   if not shutil.which(n))
    build = sys.argv[2]
    with tempfile.TemporaryDirectory() as slozka:
        subprocess.run(["cpack", "-G", "DEB", "--config", os.path.join(build, "CPackConfig.cmake"),
                        "-B", slozka], check=True, stdout=subprocess.DEVNULL)
        [deb] = glob.glob(os.path.join(slozka, "tukal_*.deb"))

        zavislosti = subprocess.run(["dpkg-deb", "-f", deb, "Depends"], check=True,
                                    capture_output=True, text=True).stdout
        balicky = {re.split(r"[ (]", z.strip())[0] for z in zavislosti.split(",")}
        chybi = [b for b in ZA_BEHU + KNIHOVNY if b not in balicky]
        assert not chybi, ("missing dependencies", chybi, zavislosti)

        lintian = subprocess.run(["lintian", "--fail-on", "error", deb], capture_output=True,
                                 text=True)
        print(lintian.stdout + lintian.stderr)
        chyby = [r for r in lintian.stdout.splitlines() if r.startswith("E:")]
        assert lintian.returncode == 0 and not chyby, chyby

        koren = os.path.join(slozka, "koren")
        subprocess.run(["dpkg", "-x", deb, koren], check=True)
        instalovany.over(koren)
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
