// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

#include <cstdint>

class QWidget;

// Profiles store colours as 0x00BBGGRR, red in the lowest byte; the windows name their
// colours the same way and turn them into QColors only here.
inline QColor barvaZProfilu(std::uint32_t hodnota)
{
    return QColor(hodnota & 0xFF, (hodnota >> 8) & 0xFF, (hodnota >> 16) & 0xFF);
}

inline std::uint32_t barvaDoProfilu(const QColor& barva)
{
    return static_cast<std::uint32_t>(barva.red()) |
           static_cast<std::uint32_t>(barva.green()) << 8 |
           static_cast<std::uint32_t>(barva.blue()) << 16;
}

// Text and background colours of a label or other plain widget.
void nastavBarvuTextu(QWidget& prvek, std::uint32_t barva);
void nastavBarvuPozadi(QWidget& prvek, std::uint32_t barva);
