// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Interakce;
class QWidget;

// Whether the file the user named in a save dialog may be written: one of the program's
// own files never (an error box says why), an existing file only when the user agrees
// to replace it, No being the answer Enter gives.
bool smiZapsat(Interakce& interakce, QWidget* rodic, const QString& cesta);
