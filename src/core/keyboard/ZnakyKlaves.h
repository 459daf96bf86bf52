// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/keyboard/Klavesnice.h"

#include <optional>
#include <vector>

// Which keys of the Czech (QWERTZ) keyboard type a character on the X11 "cz" layout,
// and so which finger types it. Info pages of the course are checked against this, so
// that what they say about a key agrees with the finger guide.
namespace klavesnice {

struct Stisk {
    const Panel* panel;
    bool shift = false;
    bool altGr = false;

    bool operator==(const Stisk&) const = default;
};

// The one key press that types a character on its own key (Shift or AltGr held as it
// says), or none for a character that needs a dead key first or is not on the keyboard.
std::optional<Stisk> klavesaZnaku(char16_t znak);

// The key presses that type a Windows-1250 character, in order: one for a character on
// a key of its own, two where a dead key comes first (ó = ´ then o, Ř = ˇ then Shift+R,
// Ů = ° then Shift+U). A dead-key mark asked for alone (´ ˇ ° ¨) gives the dead key.
// Empty for a character the Czech layout cannot type (¤, control characters).
std::vector<Stisk> klavesyZnaku(unsigned char znak);

// The dead-key mark (´ ˇ ° ¨ …) that comes before the letter of a composed character, or 0
// for a character typed without a dead key.
char16_t mrtvaKlavesaZnaku(unsigned char znak);

// The finger that presses the character's own key: the last key of klavesyZnaku, so the
// letter's finger for a capital or a dead-key composition. Shift and the dead key are
// named by klavesyZnaku. None for a character the keyboard cannot type.
std::optional<Prst> prstZnaku(unsigned char znak);

} // namespace klavesnice
