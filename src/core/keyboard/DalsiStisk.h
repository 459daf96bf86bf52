// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/keyboard/Klavesnice.h"

#include <QString>

#include <vector>

// What the keyboard under a typing text shows for the character the learner is to type
// next: the keys to press now and the fingers that press them, taken from the guide's
// key and finger tables.
namespace klavesnice {

struct DalsiStisk {
    // The keys to press now: the character's key first, then the Shift of the other
    // hand or AltGr. Empty when nothing is to be typed or the keyboard cannot type it.
    std::vector<const Panel*> panely;
    // Those keys in words for a screen reader: "pravý Shift + D".
    QString klavesy;
    // The fingers in words: "pravý malíček + Shift levým malíčkem", and for a character
    // made with a dead key what follows it: "…, potom levý prostředníček".
    QString prsty;

    bool operator==(const DalsiStisk&) const = default;
};

// The next press for the expected Windows-1250 byte `znak` (-1 when nothing is
// expected): a space is the space bar, "_" Shift and its key.
// `stisknutaMrtva` is the key of a dead key the learner has already pressed (none
// otherwise): when the character starts with a dead key on it, the letter that
// completes the character is next.
DalsiStisk dalsiStisk(int znak, const Panel* stisknutaMrtva = nullptr);

// The finger in the nominative ("levý malíček") and in the instrumental ("levým
// malíčkem", as the guide's messages say it). Shift names the little fingers, the space
// bar either thumb.
QString nazevPrstu(Prst prst);
QString prstem(Prst prst);

} // namespace klavesnice
