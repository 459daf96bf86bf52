#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""`cmake --install` gives a program that starts from its desktop entry's command in any
folder, with an empty home: the main window, the user selection, a new learner's profile
in the XDG data folder, and the first exercise from the installed course.

    nainstalovany_program.py STAGE BUILD
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support", "ui"))
import instalovany  # noqa: E402
from ridic import priprav_relaci  # noqa: E402


def main():
    priprav_relaci()
    instalovany.over(sys.argv[1])
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
