// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/typing/UhozyZnaku.h"

#include <array>
#include <string_view>

namespace {

// Characters are listed by their Windows-1250 byte; every byte not listed weighs 0.
constexpr std::string_view Vaha1 =
    " )+,-.;=abcdefghijklmnopqrstuvwxyz"
    "\x9A\x9E\xA7\xE1\xE8\xE9\xEC\xED\xF8\xF9\xFA\xFD"; // š ž § á č é ě í ř ů ú ý
constexpr std::string_view Vaha2 = "!\"%'(/0123456789:?ABCDEFGHIJKLMNOPQRSTUVWXYZ_"
                                   "\xF3";                                 // ó
constexpr std::string_view Vaha3 = "\x9D\xC1\xC9\xCD\xD3\xDA\xDD\xEF\xF2"; // ť Á É Í Ó Ú Ý ď ň
constexpr std::string_view Vaha4 = "\x8A\x8D\x8E\xC8\xCC\xCF\xD2\xD8\xD9"; // Š Ť Ž Č Ě Ď Ň Ř Ů

constexpr std::array<unsigned char, 256> sestavTabulku()
{
    std::array<unsigned char, 256> tabulka{};
    const std::string_view skupiny[] = {Vaha1, Vaha2, Vaha3, Vaha4};
    for (unsigned char vaha = 1; vaha <= 4; ++vaha)
        for (char znak : skupiny[vaha - 1])
            tabulka[static_cast<unsigned char>(znak)] = vaha;
    return tabulka;
}

constexpr auto Tabulka = sestavTabulku();

} // namespace

int UhozyZnaku(unsigned char znak)
{
    return Tabulka[znak];
}
