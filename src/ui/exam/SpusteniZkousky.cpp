// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/exam/SpusteniZkousky.h"

#include "core/exam/PripravaZkousky.h"
#include "core/profile/Profil.h"
#include "core/run/ZapisVysledku.h"
#include "ui/exam/UZkouska.h"
#include "ui/platform/HlaseniChyb.h"
#include "ui/platform/Interakce.h"

KonecBehu spustZkousku(Interakce& interakce, const StavUzivatele& uzivatel, QWidget* rodic,
                       Predcitani* predcitani, const zkouska::ZdrojNahody& nahoda)
{
    std::optional<zkouska::PripravenaZkouska> pripravena;
    provedPrikaz(interakce, rodic,
                 [&] { pripravena = zkouska::pripravZkousku(uzivatel.SouborUzivatele(), nahoda); });
    if (!pripravena)
        return KonecBehu::Ukonceno;
    BehZkousky beh(std::move(pripravena->zadani));
    {
        TFormZkouska okno(interakce, beh, uzivatel.JmenoUzivatele(), pripravena->varovani, rodic);
        // No keyboard under the text, as the exam allows no help; a learner who cannot
        // see the text hears it all the same.
        if (predcitani)
            okno.pripojPredcitani(*predcitani);
        okno.exec();
    }
    if (const QString chyba = historie::zapisVysledek(uzivatel.SouborUzivatele(), beh.zaznam());
        !chyba.isEmpty())
        interakce.chyba(rodic, chyba);
    return beh.konec();
}
