// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/profile/NastaveniPredcitani.h"

#include "core/platform/IniSoubor.h"

namespace profily {
namespace {

constexpr QByteArrayView SekcePredcitani = "Predcitani";
constexpr QByteArrayView KlicZapnuto = "Zapnuto";
constexpr QByteArrayView KlicTempoDrilu = "TempoDrilu";

} // namespace

NastaveniPredcitani nactiPredcitani(const QString& soubor)
{
    const IniSoubor ini = IniSoubor::nacti(soubor);
    NastaveniPredcitani nastaveni;
    // A missing key reads as 0, so speaking is off; any nonzero number turns it on.
    nastaveni.zapnuto = ini.ctiCislo(SekcePredcitani, KlicZapnuto, 0) != 0;
    const std::int32_t tempo = ini.ctiCislo(SekcePredcitani, KlicTempoDrilu, 1);
    // Only 1 to 3 name a tempo; anything else, such as 0 or 5, leaves Normalni.
    if (tempo >= 1 && tempo <= 3)
        nastaveni.tempo = static_cast<TempoDrilu>(tempo);
    return nastaveni;
}

void zapisPredcitani(const QString& soubor, const NastaveniPredcitani& nastaveni)
{
    // Both keys are set within one change of the file, not as two separate writes.
    zmenIniSoubor(soubor, [&](IniSoubor& ini) {
        ini.zapisCislo(SekcePredcitani, KlicZapnuto, nastaveni.zapnuto ? 1 : 0);
        // The enum's number (1 to 3) is written, which nactiPredcitani reads back as the same
        // tempo.
        ini.zapisCislo(SekcePredcitani, KlicTempoDrilu, static_cast<std::int32_t>(nastaveni.tempo));
    });
}

} // namespace profily
