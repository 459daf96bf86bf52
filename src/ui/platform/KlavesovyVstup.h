// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

class QKeyEvent;
class QInputMethodEvent;

// Turns what the keyboard delivers into the Windows-1250 bytes the typing windows
// compare. Letters with a caron or acute made on a dead key come as input-method
// commits, everything else as key presses; windows that type must accept both
// (Qt::WA_InputMethodEnabled) and feed each character in.
namespace klavesy {

// A typed character that Windows-1250 cannot hold: it never matches any text byte.
constexpr int NeznamyZnak = -1;

// The characters a key press types: usually one, none for modifiers, arrows, function
// keys and Alt chords. Backspace, Enter, Escape and Tab type their control characters.
std::vector<int> znakyZKlavesy(const QKeyEvent& udalost);

// The characters an input method commits.
std::vector<int> znakyZVstupu(const QInputMethodEvent& udalost);

} // namespace klavesy
