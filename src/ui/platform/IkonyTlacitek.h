// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>

// Glyphs the program draws itself (see StylTukalu for why).

// A transparent picture of `sirka` × `vyska` logical pixels with as many real pixels as
// the sharpest screen gives, so what is drawn on it stays sharp at any scale.
QPixmap prazdnyObrazek(int sirka, int vyska);

// A green check mark, 18 × 18, for OK buttons; Qt derives the grey disabled form.
QIcon ikonaOK();
// A red cross, 18 × 18, for Cancel buttons.
QIcon ikonaZrusit();
// A double chevron pointing right, 16 × 16: more of a bar than fits.
QIcon ikonaRozsireni();
