// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <type_traits>

// Every floating-point value the program turns into an integer (speeds, bar widths,
// percentages) is computed on a 64-bit significand, each step rounded to nearest with
// halves to even, and then rounded to an integer the same way: what the x87 extended
// format gives. The exact digits matter: 1 stroke in 8 seconds comes out as 7 (8 ÷ 60
// rounds up a little, 1 ÷ that falls just below 7.5), which doubles or exact fractions
// do not reproduce.
//
// RozsireneCislo does these steps in integer arithmetic, so every CPU gives the same
// digits, whatever its `long double` is. Write the steps in the order they are meant:
//   zaokrouhli(RozsireneCislo(PocetUhozu) / (RozsireneCislo(Sekundy) / 60))
class RozsireneCislo {
public:
    // Every integer of up to 64 bits is exact.
    template <typename Cele>
    requires std::is_integral_v<Cele> RozsireneCislo(Cele cislo)
    {
        if constexpr (std::is_signed_v<Cele>) {
            m_zaporne = cislo < 0;
            // Through unsigned arithmetic, so the most negative value has a magnitude too.
            const auto bezZnamenka = static_cast<std::uint64_t>(static_cast<std::int64_t>(cislo));
            nastavCele(m_zaporne ? 0 - bezZnamenka : bezZnamenka);
        } else {
            nastavCele(static_cast<std::uint64_t>(cislo));
        }
    }

    // Each rounded to 64 significant bits, halves to even. Division by zero is the
    // caller's to avoid.
    friend RozsireneCislo operator*(const RozsireneCislo& a, const RozsireneCislo& b);
    friend RozsireneCislo operator/(const RozsireneCislo& a, const RozsireneCislo& b);

    // The nearest integer, halves to even; beyond the 64-bit range the nearest bound.
    friend std::int64_t zaokrouhli(const RozsireneCislo& cislo);

    bool operator==(const RozsireneCislo&) const = default;

private:
    RozsireneCislo() = default;
    void nastavCele(std::uint64_t velikost);

    // The value is (-1)^m_zaporne × m_mantisa × 2^m_exponent; a nonzero mantissa has its
    // top bit set, zero is a mantissa of 0.
    std::uint64_t m_mantisa = 0;
    std::int32_t m_exponent = 0;
    bool m_zaporne = false;

    static RozsireneCislo zaokrouhleny(bool zaporne, std::uint64_t mantisa, std::int32_t exponent,
                                       bool polovina, bool zbytek);
};
