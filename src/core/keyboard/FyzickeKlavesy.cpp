// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/keyboard/FyzickeKlavesy.h"

#include "core/keyboard/ZnakyKlaves.h"
#include "core/platform/Cp1250.h"

#include <QChar>
#include <Qt>

#include <utility>

namespace klavesnice {
namespace {

// X11 key code → virtual-key code. On a Czech Windows keyboard the key right of 0 sends
// 187 and its neighbour 191, the key right of the full stop 189; the key table has those
// panels under 189, 187 and 191 (the codes of the same places on an English keyboard),
// so those three keys take the table's codes and light the panel they stand for.
// clang-format off
constexpr std::pair<std::uint32_t, std::uint16_t> KodyKlaves[] = {
    {9, 27}, // Escape
    {49, 192}, {10, '1'}, {11, '2'}, {12, '3'}, {13, '4'}, {14, '5'},
    {15, '6'}, {16, '7'}, {17, '8'}, {18, '9'}, {19, '0'}, {20, 189}, {21, 187}, {22, 8},
    {23, 9}, // Tab
    {24, 'Q'}, {25, 'W'}, {26, 'E'}, {27, 'R'}, {28, 'T'},
    {29, 'Z'}, {30, 'U'}, {31, 'I'}, {32, 'O'}, {33, 'P'}, {34, 219}, {35, 221}, {51, 220},
    {66, 20}, // Caps Lock
    {38, 'A'}, {39, 'S'}, {40, 'D'}, {41, 'F'}, {42, 'G'},
    {43, 'H'}, {44, 'J'}, {45, 'K'}, {46, 'L'}, {47, 186}, {48, 222}, {36, 13},
    {50, 16}, {62, 16}, // both Shifts
    {94, 226}, // the ISO key between the left Shift and Y
    {52, 'Y'}, {53, 'X'}, {54, 'C'}, {55, 'V'}, {56, 'B'},
    {57, 'N'}, {58, 'M'}, {59, 188}, {60, 190}, {61, 191},
    {37, 17}, {105, 17}, // both Ctrls
    {64, 18}, {108, 18}, // Alt and AltGr
    {65, 32},
};
// clang-format on

} // namespace

std::uint16_t kodFyzickeKlavesy(std::uint32_t scanKod)
{
    for (const auto& [scan, kod] : KodyKlaves)
        if (scan == scanKod)
            return kod;
    return 0;
}

std::uint16_t kodKlavesyQt(int klavesaQt)
{
    switch (klavesaQt) {
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Return:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
        return 18;
    case Qt::Key_CapsLock:
        return 20;
    default:
        break;
    }
    // Keys that type a character carry it, upper-cased, as their Qt::Key.
    if (klavesaQt <= 0 || klavesaQt > 0xFFFF)
        return 0;
    const int znak = cp1250::bajt(QChar(static_cast<char16_t>(klavesaQt)).toLower().unicode());
    if (znak < 0)
        return 0;
    const std::vector<Stisk> klavesy = klavesyZnaku(static_cast<unsigned char>(znak));
    return klavesy.empty() ? 0 : klavesy.back().panel->KodKlavesy;
}

} // namespace klavesnice
