// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/statistics/ZapisVysledku.h"

#include "core/history/NovyZaznam.h"
#include "core/history/SouborHistorie.h"
#include "core/platform/ChybaSouboru.h"
#include "core/profile/Profil.h"
#include "ui/platform/Interakce.h"
#include "ui/platform/ModalniVysledek.h"
#include "ui/typing/UCvicOpis.h"
#include "ui/typing/UCvicPismen.h"

namespace zapisVysledku {

// Writing is best effort. An empty history path skips the write and shows nothing. A ChybaSouboru
// is turned into an error box and swallowed, so the caller goes on as if the write had succeeded.
// Any other exception still reaches the caller.
void zapis(Interakce& interakce, QWidget* rodic, const StavUzivatele& uzivatel,
           const historie::Zaznam& zaznam)
{
    const QString cesta = historie::cestaHistorie(uzivatel.SouborUzivatele());
    if (cesta.isEmpty())
        return;
    // historie::pridej appends this one record to the file at `cesta`, so earlier results stay in
    // place.
    try {
        historie::pridej(cesta, zaznam);
    } catch (const ChybaSouboru& chyba) {
        interakce.chyba(rodic, QStringLiteral("Výsledek se nepodařilo zapsat do historie "
                                              "výsledků. %1")
                                   .arg(chyba.text()));
    }
}

// The verdict follows from how the window closed. OK gives Splneno. Ne gives Nesplneno when the
// state holds a result, or Opakovano when it holds none. Any other code, such as a cancel or the
// close box, gives Ukonceno.
std::optional<historie::Zaznam> zOpisu(const TFormCvicOpis& okno, std::int32_t cisloCviceni,
                                       int modalniVysledek)
{
    const StavOpisu& stav = okno.stav();
    const StavPsani& psani = stav.psani();
    // An empty run makes no record, so the caller has nothing to write.
    if (psani.Prubeh.jePrazdny())
        return std::nullopt;
    historie::Verdikt verdikt = historie::Verdikt::Ukonceno;
    if (modalniVysledek == modalni::OK)
        verdikt = historie::Verdikt::Splneno;
    else if (modalniVysledek == modalni::Ne)
        verdikt = stav.Vysledek() ? historie::Verdikt::Nesplneno : historie::Verdikt::Opakovano;
    const ParametryOpisu& p = stav.parametry();
    // Types 4 and 5 judge by the speed their last tick showed; the history keeps that one.
    std::optional<std::int32_t> zobrazena;
    // Without a result, or when the exercise is not judged by speed, `zobrazena` stays empty.
    if (stav.Vysledek() && p.naRychlost())
        zobrazena = stav.Vysledek()->Rychlost;
    return historie::zaznamOpisu(cisloCviceni, p.TypCviceni, p.Kriterium, p.UhozuZaChybu,
                                 psani.Sekundy, psani.PocetChyb, psani.Prubeh, zobrazena, verdikt);
}

// The verdict here is only Splneno, for an OK close, or Ukonceno, for any other close.
std::optional<historie::Zaznam> zDrilu(const TFormCvicPismen& okno, std::int32_t cisloCviceni,
                                       int modalniVysledek)
{
    const StavDrilu& stav = okno.stav();
    if (stav.prubeh().jePrazdny())
        return std::nullopt;
    // Every attempt after the first began with an error.
    return historie::zaznamDrilu(
        cisloCviceni, stav.CisloPokusu() - 1, StavDrilu::PotrebnychSpravnych, stav.prubeh(),
        modalniVysledek == modalni::OK ? historie::Verdikt::Splneno : historie::Verdikt::Ukonceno);
}

} // namespace zapisVysledku
