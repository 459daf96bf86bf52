// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QtEndian>

#include <cstdint>

// Builds course files byte by byte, the way the format lays them out.
inline QByteArray u32(std::uint32_t cislo)
{
    QByteArray bajty(4, '\0');
    qToLittleEndian(cislo, bajty.data());
    return bajty;
}

inline QByteArray typ(std::uint8_t typCviceni)
{
    return QByteArray(1, static_cast<char>(typCviceni));
}

// The example file of two records: an information page "Ahj" and a copy exercise that
// allows one error, "ab cd".
inline QByteArray ukazkovySoubor()
{
    return u32(2) + u32(4) + u32(10) + typ(0) + "Ahj" + typ(2) + u32(1) + "ab cd";
}
