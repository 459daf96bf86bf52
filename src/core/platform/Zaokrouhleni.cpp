// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform/Zaokrouhleni.h"

#include <bit>
#include <limits>

namespace {

constexpr std::uint64_t HorniBit = std::uint64_t{1} << 63;

struct Soucin128 {
    std::uint64_t horni;
    std::uint64_t dolni;
};

// 64 × 64 → 128 bits from 32-bit halves, so no compiler extension is needed.
Soucin128 vynasob(std::uint64_t a, std::uint64_t b)
{
    const std::uint64_t aH = a >> 32, aL = a & 0xFFFFFFFFu;
    const std::uint64_t bH = b >> 32, bL = b & 0xFFFFFFFFu;
    const std::uint64_t ll = aL * bL, lh = aL * bH, hl = aH * bL, hh = aH * bH;
    const std::uint64_t stred = (ll >> 32) + (lh & 0xFFFFFFFFu) + (hl & 0xFFFFFFFFu);
    return {hh + (lh >> 32) + (hl >> 32) + (stred >> 32), (ll & 0xFFFFFFFFu) | (stred << 32)};
}

// One step of long division: the remainder doubled, and whether the divisor went into it.
// The remainder stays below the divisor; doubled it may pass 2^64, and then the divisor
// surely goes in and the wrapped difference is the true one.
bool dalsiBitPodilu(std::uint64_t& zbytek, std::uint64_t delitel)
{
    const bool preteceni = (zbytek & HorniBit) != 0;
    zbytek <<= 1;
    if (preteceni || zbytek >= delitel) {
        zbytek -= delitel;
        return true;
    }
    return false;
}

} // namespace

void RozsireneCislo::nastavCele(std::uint64_t velikost)
{
    if (velikost == 0) {
        *this = RozsireneCislo();
        return;
    }
    const int posun = std::countl_zero(velikost);
    m_mantisa = velikost << posun;
    m_exponent = -posun;
}

RozsireneCislo RozsireneCislo::zaokrouhleny(bool zaporne, std::uint64_t mantisa,
                                            std::int32_t exponent, bool polovina, bool zbytek)
{
    // Up when past the half, and on the half when that makes the mantissa even.
    if (polovina && (zbytek || (mantisa & 1))) {
        ++mantisa;
        if (mantisa == 0) {
            mantisa = HorniBit;
            ++exponent;
        }
    }
    RozsireneCislo vysledek;
    vysledek.m_zaporne = zaporne;
    vysledek.m_mantisa = mantisa;
    vysledek.m_exponent = exponent;
    return vysledek;
}

RozsireneCislo operator*(const RozsireneCislo& a, const RozsireneCislo& b)
{
    if (a.m_mantisa == 0 || b.m_mantisa == 0)
        return RozsireneCislo(0);
    const bool zaporne = a.m_zaporne != b.m_zaporne;
    const std::int32_t exponent = a.m_exponent + b.m_exponent;
    // Both mantissas lie in [2^63, 2^64), their product in [2^126, 2^128).
    const Soucin128 p = vynasob(a.m_mantisa, b.m_mantisa);
    if (p.horni & HorniBit)
        return RozsireneCislo::zaokrouhleny(zaporne, p.horni, exponent + 64, (p.dolni >> 63) != 0,
                                            (p.dolni << 1) != 0);
    return RozsireneCislo::zaokrouhleny(zaporne, (p.horni << 1) | (p.dolni >> 63), exponent + 63,
                                        ((p.dolni >> 62) & 1) != 0, (p.dolni << 2) != 0);
}

RozsireneCislo operator/(const RozsireneCislo& a, const RozsireneCislo& b)
{
    if (a.m_mantisa == 0)
        return RozsireneCislo(0);
    const bool zaporne = a.m_zaporne != b.m_zaporne;
    // The quotient of the mantissas lies in (1/2, 2). Its first 1 bit, then 63 more bits,
    // then the bit that says past or short of the half, and whether anything remains.
    std::uint64_t zbytek = a.m_mantisa;
    std::int32_t exponent = a.m_exponent - b.m_exponent - 63;
    if (zbytek >= b.m_mantisa) {
        zbytek -= b.m_mantisa;
    } else {
        dalsiBitPodilu(zbytek, b.m_mantisa); // always 1: twice a mantissa exceeds any other
        --exponent;
    }
    std::uint64_t podil = 1;
    for (int i = 0; i < 63; ++i)
        podil = (podil << 1) | (dalsiBitPodilu(zbytek, b.m_mantisa) ? 1 : 0);
    const bool polovina = dalsiBitPodilu(zbytek, b.m_mantisa);
    return RozsireneCislo::zaokrouhleny(zaporne, podil, exponent, polovina, zbytek != 0);
}

std::int64_t zaokrouhli(const RozsireneCislo& cislo)
{
    constexpr std::uint64_t NejvetsiKladne = std::numeric_limits<std::int64_t>::max();
    if (cislo.m_mantisa == 0)
        return 0;
    std::uint64_t velikost;
    if (cislo.m_exponent >= 0) {
        // At least 2^63: only the most negative integer is in range.
        velikost =
            cislo.m_exponent == 0 ? cislo.m_mantisa : std::numeric_limits<std::uint64_t>::max();
    } else if (cislo.m_exponent < -64) {
        velikost = 0; // below a half
    } else {
        const int posun = -cislo.m_exponent;
        // For a shift of 64 the whole part is 0 and the mantissa is the fraction.
        velikost = posun == 64 ? 0 : cislo.m_mantisa >> posun;
        const std::uint64_t zlomek =
            posun == 64 ? cislo.m_mantisa : cislo.m_mantisa & ((std::uint64_t{1} << posun) - 1);
        const std::uint64_t polovina = std::uint64_t{1} << (posun - 1);
        if (zlomek > polovina || (zlomek == polovina && (velikost & 1)))
            ++velikost;
    }
    if (!cislo.m_zaporne)
        return velikost > NejvetsiKladne ? std::numeric_limits<std::int64_t>::max()
                                         : static_cast<std::int64_t>(velikost);
    if (velikost > NejvetsiKladne)
        return std::numeric_limits<std::int64_t>::min();
    return -static_cast<std::int64_t>(velikost);
}
