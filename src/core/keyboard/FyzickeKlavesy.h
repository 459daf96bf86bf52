// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The finger guide works on the virtual-key codes of its key table. Desktops other than
// Windows deliver no such codes, so a key event is mapped by the physical key instead:
// whatever layout the system uses, the key at the place of Z on a Czech keyboard lights
// the Z panel.
namespace klavesnice {

// The key code of a physical key, given the X11/Wayland key code (evdev code + 8, what
// QKeyEvent::nativeScanCode() reports there): the code that the key at that position
// sends on a Czech keyboard under Windows, except that the three keys right of 0 and
// of the full stop give the codes of the key table's panels at those places. 0 for a
// key the guide does not know.
std::uint16_t kodFyzickeKlavesy(std::uint32_t scanKod);

// The same from a Qt::Key, for events that carry no scan code: by the character the key
// types on the Czech layout, or by the key's function (Shift, Enter, Escape...).
std::uint16_t kodKlavesyQt(int klavesaQt);

} // namespace klavesnice
