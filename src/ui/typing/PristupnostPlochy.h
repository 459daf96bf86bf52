// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class PlochaPsani;

// Lets screen readers read the typing surface as a read-only text whose caret is the
// character to type next. Called by every surface; registers the factory once.
void zaregistrujPristupnostPlochy();

// Tell a screen reader that the caret has moved on.
void ohlasPosunKurzoru(PlochaPsani& plocha);
// Tell it that the description has changed: an error is pending now, or has been put
// right, or the fingers for the next character are others.
void ohlasZmenuPopisu(PlochaPsani& plocha);
