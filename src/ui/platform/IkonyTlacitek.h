#pragma once

#include <QIcon>

// Glyphs the program draws itself (see StylTukalu for why).

// A green check mark, 18 × 18, for OK buttons; Qt derives the grey disabled form.
QIcon ikonaOK();
// A red cross, 18 × 18, for Cancel buttons.
QIcon ikonaZrusit();
// A double chevron pointing right, 16 × 16: more of a bar than fits.
QIcon ikonaRozsireni();
