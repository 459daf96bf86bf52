// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QDialog;

// A result dialog's line saying that the result could not be written into the history,
// the system's reason in it, below what the dialog shows; nothing when `chyba` is empty.
// The dialog grows by the line.
void pridejChybuZapisu(QDialog& dialog, const QString& chyba);
