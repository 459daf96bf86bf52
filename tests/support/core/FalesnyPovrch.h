// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/typing/PovrchPsani.h"

#include <map>

// A typing surface that remembers what the rules did to it. Colours are profile values.
struct FalesnyPovrch : PovrchPsani {
    QByteArray obsah;
    std::map<std::int32_t, std::uint32_t> barvy; // positions coloured so far
    std::int32_t kurzor = 0;
    std::int32_t zobrazeno = -1; // the position last scrolled to
    std::uint32_t pozadi = 0xFFFFFF;

    const QByteArray& text() const override { return obsah; }
    void obarvi(std::int32_t zacatek, std::int32_t delka, std::uint32_t barva) override
    {
        for (std::int32_t p = zacatek; p < zacatek + delka && p < obsah.size(); ++p)
            barvy[p] = barva;
    }
    void nastavKurzor(std::int32_t pozice) override { kurzor = pozice; }
    void zobrazPozici(std::int32_t pozice) override { zobrazeno = pozice; }
    void nastavPozadi(std::uint32_t barva) override { pozadi = barva; }
};
