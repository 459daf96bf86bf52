// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tester/BehTestu.h"

#include "core/history/NovyZaznam.h"

BehTestu::BehTestu(PovrchPsani& povrch, ReakceTesteru& reakce) : m_stav(povrch, reakce) {}

BehTestu::Konec BehTestu::vyhodnot()
{
    // m_stav.vyhodnot stops the run and counts a run shorter than a tick as one second, so the
    // record's time and speeds match the verdict.
    const VysledekTestu v = m_stav.vyhodnot();
    historie::Zaznam z = historie::novyZaznam(historie::Druh::Test);
    z.zdroj = m_zdroj;
    // Every test record gets type 0 in this field.
    z.typ = 0;
    z.sekundy = v.Sekundy;
    z.uhozy = v.HrubeUhozy;
    z.chyby = v.PocetChyb;
    z.uhozuZaChybu = v.UhozuZaChybu;
    z.cistaRychlost = v.CisteZaMinutu;
    z.hrubaRychlost = v.HrubeZaMinutu;
    z.pozadavek = m_stav.nastaveni().UhozuNaSplneni;
    z.verdikt = v.Splneno ? historie::Verdikt::Splneno : historie::Verdikt::Nesplneno;
    // The per-character record is taken from the typing progress of the run that was just judged.
    z.znaky = historie::znakyZPrubehu(m_stav.psani().Prubeh);
    return {v, std::move(z)};
}
