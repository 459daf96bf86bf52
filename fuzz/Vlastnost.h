// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// A broken property ends the run like a crash, so the fuzzer keeps the input that shows it.
inline void vyzaduj(bool splneno, const char* vlastnost)
{
    if (splneno)
        return;
    std::fprintf(stderr, "Porušená vlastnost: %s\n", vlastnost);
    std::abort();
}

// The fuzzer's bytes without a copy; they live as long as the call.
inline QByteArray bajtyVstupu(const std::uint8_t* data, std::size_t velikost)
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data),
                                   static_cast<qsizetype>(velikost));
}
