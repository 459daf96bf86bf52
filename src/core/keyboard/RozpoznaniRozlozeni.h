// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>

// Ťukal teaches the Czech QWERTZ layout. Whether the system types with it shows in the
// key presses themselves: the physical key (its X11/Wayland key code) against the
// character it produced. Letters and digits tell; punctuation, which AltGr and the
// many variants move about, does not.
namespace klavesnice {

enum class Svedectvi : std::uint8_t {
    Zadne,  // the key says nothing either way ("a" on A: every Latin layout)
    Ceske,  // only the Czech layout types this here (ě on 2, z on the key left of U)
    Ciziho, // the Czech layout never types this here (y left of U, a digit without Shift)
};

Svedectvi svedectviKlavesy(std::uint32_t scanKod, QStringView text, bool shift);

// Collects the key presses of one run of the program and decides once.
class RozpoznaniRozlozeni {
public:
    // True exactly once: at the press that shows the layout is not Czech QWERTZ, that
    // is two presses the Czech layout could not have typed and more of them than
    // presses only it types.
    bool klavesa(std::uint32_t scanKod, QStringView text, bool shift);

private:
    int m_ceskych = 0;
    int m_cizich = 0;
    bool m_rozhodnuto = false;
};

// What the learner is told, once, when the layout is not Czech.
QString zpravaOCizimRozlozeni();

} // namespace klavesnice
