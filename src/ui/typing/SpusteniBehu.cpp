// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/typing/SpusteniBehu.h"

#include "core/profile/Profil.h"
#include "ui/platform/Interakce.h"
#include "ui/speech/Predcitani.h"
#include "ui/typing/NapovedaKlaves.h"
#include "ui/typing/UCvicOpis.h"
#include "ui/typing/UCvicPismen.h"

namespace spusteniBehu {
namespace {

// The record file is set before the window opens, so the run can file its record while in the
// window. The window lives in its own block and is destroyed before zapisZaznam is asked again.
template <typename Okno, typename Beh>
KonecBehu probehni(Beh& beh, Interakce& interakce, const StavUzivatele& uzivatel, QWidget* rodic,
                   NapovedaKlaves* napoveda)
{
    beh.zapisujDo(uzivatel.SouborUzivatele());
    {
        Okno okno(interakce, beh, rodic);
        if (napoveda)
            okno.pripojNapovedu(*napoveda);
        okno.exec();
    }
    // A run judged has been filed already, and its result dialog told.
    if (const QString chyba = beh.zapisZaznam(); !chyba.isEmpty())
        interakce.chyba(rodic, chyba);
    return beh.konec();
}

} // namespace

// The drill gets its own copy of the task, so the caller's task keeps its time multiple. When
// speech is attached, the multiple is taken from the spoken-guidance tempo.
KonecBehu dril(const ZadaniDrilu& zadani, Interakce& interakce, const StavUzivatele& uzivatel,
               QWidget* rodic, NapovedaKlaves* napoveda)
{
    ZadaniDrilu sTempem = zadani;
    if (Predcitani* predcitani = napoveda ? napoveda->predcitani() : nullptr)
        sTempem.nasobekCasu = static_cast<int>(predcitani->nastaveni().tempo);
    BehDrilu beh(std::move(sTempem));
    return probehni<TFormCvicPismen>(beh, interakce, uzivatel, rodic, napoveda);
}

KonecBehu opis(const ZadaniOpisu& zadani, Interakce& interakce, const StavUzivatele& uzivatel,
               QWidget* rodic, NapovedaKlaves* napoveda)
{
    BehOpisu beh(zadani);
    return probehni<TFormCvicOpis>(beh, interakce, uzivatel, rodic, napoveda);
}

} // namespace spusteniBehu
