// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/classroom/HesloUcitele.h"

#include "core/platform/IniSoubor.h"

namespace ucitel {
namespace {

constexpr QByteArrayView SekceUcitel = "Ucitel";
constexpr QByteArrayView KlicHeslo = "Heslo";

} // namespace

QByteArray nactiOtisk()
{
    // A missing key gives the empty default, which stands for no password.
    return IniSoubor::nactiKeZmene(SouborTridy).ctiText(SekceUcitel, KlicHeslo, {});
}

void zapisOtisk(const QByteArray& otisk)
{
    // The lambda writes only this one key; reading and writing the file back are left to
    // zmenIniSoubor.
    zmenIniSoubor(SouborTridy,
                  [&](IniSoubor& ini) { ini.zapisText(SekceUcitel, KlicHeslo, otisk); });
}

} // namespace ucitel
