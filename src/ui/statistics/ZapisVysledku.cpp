#include "ui/statistics/ZapisVysledku.h"

#include "core/history/NovyZaznam.h"
#include "core/history/SouborHistorie.h"
#include "core/platform/ChybaSouboru.h"
#include "core/profile/Profil.h"
#include "ui/platform/ModalniVysledek.h"
#include "ui/typing/UCvicOpis.h"
#include "ui/typing/UCvicPismen.h"

#include <QLabel>

namespace zapisVysledku {

void zapis(const StavUzivatele& uzivatel, const historie::Zaznam& zaznam)
{
    const QString cesta = historie::cestaHistorie(uzivatel.SouborUzivatele());
    if (cesta.isEmpty())
        return;
    try {
        historie::pridej(cesta, zaznam);
    } catch (const ChybaSouboru&) {
        // The learner practises on; the statistics window reports the history's state.
    }
}

std::optional<historie::Zaznam> zOpisu(const TFormCvicOpis& okno, std::uint8_t typ,
                                       std::int32_t cisloCviceni, int modalniVysledek)
{
    const StavPsani& stav = okno.stav();
    if (stav.Prubeh.jePrazdny())
        return std::nullopt;
    historie::Verdikt verdikt = historie::Verdikt::Ukonceno;
    if (modalniVysledek == modalni::OK)
        verdikt = historie::Verdikt::Splneno;
    else if (modalniVysledek == modalni::Ne)
        verdikt = okno.Vyhodnoceno ? historie::Verdikt::Nesplneno : historie::Verdikt::Opakovano;
    // Types 4 and 5 judge by the speed their last tick showed; the history keeps that one.
    std::optional<std::int32_t> zobrazena;
    if (okno.Vyhodnoceno && (typ == 4 || typ == 5))
        zobrazena = okno.LblUhozy->text().toInt();
    return historie::zaznamOpisu(cisloCviceni, typ, okno.Kriterium, okno.UhozuZaChybu, stav.Sekundy,
                                 stav.PocetChyb, stav.Prubeh, zobrazena, verdikt);
}

std::optional<historie::Zaznam> zDrilu(const TFormCvicPismen& okno, std::int32_t cisloCviceni,
                                       int modalniVysledek)
{
    if (okno.prubeh().jePrazdny())
        return std::nullopt;
    // Every attempt after the first began with an error.
    const std::int32_t chyb = okno.lblCisloPokusu->text().toInt() - 1;
    return historie::zaznamDrilu(
        cisloCviceni, chyb, TFormCvicPismen::PotrebnychSpravnych, okno.prubeh(),
        modalniVysledek == modalni::OK ? historie::Verdikt::Splneno : historie::Verdikt::Ukonceno);
}

} // namespace zapisVysledku
