// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// `tukal --help` and `tukal --version` answer on the terminal and end the program before
// it opens a display, so they work over ssh and in scripts; any other option is refused
// with a message. Qt's own options (-platform, -style...) pass to the application.
namespace prikazova_radka {

// Handles the options in argv; returns the exit code when the program is to end now,
// or -1 when it is to start.
int zpracuj(int argc, char* argv[]);

} // namespace prikazova_radka
