// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/run/BehOpisu.h"

#include "core/history/NovyZaznam.h"

BehOpisu::BehOpisu(ZadaniOpisu zadani) : m_zadani(std::move(zadani)) {}

StavOpisu& BehOpisu::pripoj(PovrchPsani& povrch, ReakcePsani& reakce)
{
    // The state is built in place around the window's surface and hooks, then given its parameters
    // and colours before any key arrives.
    m_stav.emplace(povrch, reakce);
    m_stav->nastavParametry(m_zadani.parametry);
    m_stav->nastavBarvy(m_zadani.barvy);
    return *m_stav;
}

VysledekOpisu BehOpisu::vyhodnot()
{
    // Needs pripoj first: the state is reached through the optional without a check.
    const VysledekOpisu vysledek = m_stav->vyhodnot();
    // The verdict becomes the end only if no other end came before it, as skonci keeps the first.
    skonci(vysledek.Splneno ? KonecBehu::Splneno : KonecBehu::Nesplneno);
    return vysledek;
}

void BehOpisu::restartuj()
{
    skonci(KonecBehu::Restartovano);
}

void BehOpisu::ukonci()
{
    skonci(KonecBehu::Ukonceno);
}

void BehOpisu::skonci(KonecBehu konec)
{
    // The state is stopped on every end, but the recorded end is the first one: a run judged
    // Nesplneno and then closed stays Nesplneno.
    if (m_stav)
        m_stav->ukonci();
    if (m_konec == KonecBehu::Probiha)
        m_konec = konec;
}

std::optional<historie::Zaznam> BehOpisu::zaznam() const
{
    // No record before the window attached its surface, nor when nothing was typed.
    if (!m_stav)
        return std::nullopt;
    const StavPsani& psani = m_stav->psani();
    if (psani.Prubeh.jePrazdny())
        return std::nullopt;
    const ParametryOpisu& p = m_stav->parametry();
    // Types 4 and 5 judge by the speed their last tick showed; the history keeps that one.
    std::optional<std::int32_t> zobrazena;
    // Only a speed-judged type with a shown result carries a displayed speed; every other record
    // gets none.
    if (m_stav->Vysledek() && p.naRychlost())
        zobrazena = m_stav->Vysledek()->Rychlost;
    historie::Zaznam z = historie::zaznamOpisu(m_zadani.cisloCviceni, p.TypCviceni, p.Kriterium,
                                               p.UhozuZaChybu, psani.Sekundy, psani.PocetChyb,
                                               psani.Prubeh, zobrazena, verdiktKonce(m_konec));
    return m_zadani.druh == historie::Druh::Procviceni ? historie::jakoProcviceni(std::move(z)) : z;
}
