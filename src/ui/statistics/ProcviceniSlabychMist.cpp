// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/statistics/ProcviceniSlabychMist.h"

#include "core/profile/Profil.h"
#include "core/run/ProcviceniSlabychMist.h"
#include "ui/platform/Interakce.h"
#include "ui/typing/SpusteniBehu.h"

void procvicSlabaMista(Interakce& interakce, const StavUzivatele& uzivatel, QWidget* rodic,
                       const std::function<void()>& spustVyuku)
{
    const QString profil = uzivatel.SouborUzivatele();
    const procviceni::PripravenyDril dril = procviceni::pripravDril(profil);
    if (!dril.dril) {
        if (interakce.potvrzeni(rodic, dril.otazka))
            spustVyuku();
        return;
    }
    const KonecBehu konec = spusteniBehu::dril(*dril.dril, interakce, uzivatel, rodic, nullptr);
    if (const std::optional<ZadaniOpisu> opis = procviceni::opisPoDrilu(*dril.dril, konec, profil))
        spusteniBehu::opis(*opis, interakce, uzivatel, rodic, nullptr);
}
