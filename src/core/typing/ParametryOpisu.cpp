// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/typing/ParametryOpisu.h"

ParametryOpisu parametryOpisu(const osnovy::Cviceni& cviceni)
{
    ParametryOpisu p;
    p.TypCviceni = cviceni.TypCviceni;
    if (osnovy::maCasovyLimit(cviceni.TypCviceni))
        p.CasovyLimit = static_cast<std::uint16_t>(cviceni.CasovyLimit);
    // Kriterium is taken for every type: it holds the allowed errors for types 2 and 3 and the
    // required speed for types 4 and 5.
    p.Kriterium = static_cast<std::uint16_t>(cviceni.Kriterium);
    if (osnovy::maPenalizaci(cviceni.TypCviceni))
        p.UhozuZaChybu = static_cast<std::uint16_t>(cviceni.UhozuZaChybu);
    return p;
}
