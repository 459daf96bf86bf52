// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>

// The Czech keyboard as the finger guide draws it, the ISO keyboard a Czech learner has:
// 59 key panels, numbered by their tag row by row from the left (the key between the
// left Shift and Y, which older guides lacked, comes last), the Windows virtual-key code
// that selects each one and the finger that presses it.
namespace klavesnice {

// Which message the guide shows for a key: one finger, or the two keys that either hand
// may press.
enum class Prst : std::uint8_t {
    LevyMalicek,
    LevyPrstenicek,
    LevyProstrednicek,
    LevyUkazovacek,
    PravyUkazovacek,
    PravyProstrednicek,
    PravyPrstenicek,
    PravyMalicek,
    Shift,    // the little finger of the other hand than the letter's
    Mezernik, // either thumb
};

struct Panel {
    int Tag;
    const char* Jmeno;
    int X, Y, Sirka;
    // Legends as on a Czech keycap: the main one, the shifted one (black), and the Czech
    // characters without and with Shift (red). Empty where the key has none.
    QStringView Hlavni, Horni, Cesky, CeskyShift;
    // The virtual-key code that selects the panel; 0 where none does.
    std::uint16_t KodKlavesy;
    // The finger the guide names; none for Ctrl, Alt and the right-hand partners, which
    // leave the message as it is.
    std::optional<Prst> PrstKlavesy;
    // Enter is two rows high and narrower in its lower row, which starts this far right
    // of X; every other key is one row high.
    int Vyska = 38;
    int OdsazeniDole = 0;
};

inline constexpr int VyskaPanelu = 38;
inline constexpr std::size_t PocetPanelu = 59;

const std::array<Panel, PocetPanelu>& panely();

// The panel a key code selects, or none. Shift, Ctrl and Alt come with their generic
// codes (16, 17, 18) from either side and always select the left-hand panel.
const Panel* ZjistiPanel(std::uint16_t kodKlavesy);

// The right-hand Shift, Ctrl or Alt that lights together with the left one; none for
// every other panel.
const Panel* pravyProtejsek(const Panel& panel);

// The guide's message for a finger.
QString zpravaPrstu(Prst prst);

} // namespace klavesnice
