// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/typing/SpusteniBehu.h"

#include "core/profile/Profil.h"
#include "core/run/ZapisVysledku.h"
#include "ui/typing/UCvicOpis.h"
#include "ui/typing/UCvicPismen.h"

namespace spusteniBehu {
namespace {

template <typename Okno, typename Beh>
KonecBehu probehni(Beh& beh, Interakce& interakce, const StavUzivatele& uzivatel, QWidget* rodic,
                   NapovedaKlaves* napoveda)
{
    {
        Okno okno(interakce, beh, rodic);
        if (napoveda)
            okno.pripojNapovedu(*napoveda);
        okno.exec();
    }
    // The learner practises on whatever the history says; the statistics window reports
    // a history it cannot read.
    historie::zapisVysledek(uzivatel.SouborUzivatele(), beh.zaznam());
    return beh.konec();
}

} // namespace

KonecBehu dril(const ZadaniDrilu& zadani, Interakce& interakce, const StavUzivatele& uzivatel,
               QWidget* rodic, NapovedaKlaves* napoveda)
{
    BehDrilu beh(zadani);
    return probehni<TFormCvicPismen>(beh, interakce, uzivatel, rodic, napoveda);
}

KonecBehu opis(const ZadaniOpisu& zadani, Interakce& interakce, const StavUzivatele& uzivatel,
               QWidget* rodic, NapovedaKlaves* napoveda)
{
    BehOpisu beh(zadani);
    return probehni<TFormCvicOpis>(beh, interakce, uzivatel, rodic, napoveda);
}

} // namespace spusteniBehu
