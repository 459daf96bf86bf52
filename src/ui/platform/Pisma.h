// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

// The windows are laid out for the classic Windows fonts. Maps those names once to the
// metric-compatible free fonts, so every window can ask for "Arial" or "Courier New".
void nastavNahradniPisma();

// A font of the given family and size in pixels.
QFont pismo(const QString& rodina, int pixely, bool tucne = false);
