// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/typing/StavOpisu.h"

#include "core/typing/RychlostUhozu.h"

// m_psani reports its hooks to this object, which passes them on to reakce. It is built after
// m_povrch and m_reakce, the members it is declared after.
StavOpisu::StavOpisu(PovrchPsani& povrch, ReakcePsani& reakce)
    : m_povrch(povrch), m_reakce(reakce), m_psani(povrch, *this)
{
}

void StavOpisu::nastavParametry(const ParametryOpisu& parametry)
{
    m_parametry = parametry;
    // Strokes count, and an error costs, only where the speed is judged. The error
    // background stays until the whole key has been handled.
    m_psani.Pravidla.PocitaUhozy = parametry.naRychlost();
    m_psani.Pravidla.UhozuZaChybu = parametry.UhozuZaChybu;
    m_psani.Pravidla.PozadiHned = false;
}

void StavOpisu::stisk(int znak)
{
    // Keys after the end, or on an empty text, are dropped before any clock starts or error
    // counts.
    if (!PrijimaKlavesy())
        return;
    // Every key stops the pause watch. It is set again only after a key that ends neither the
    // exercise nor leaves an error pending.
    m_hlidaPauzu = false;
    if (m_parametry.maHodiny())
        m_hodinyBezi = true;
    m_psani.ZpracujZnak(znak);
    // The error background stays when the key left an error pending, or when the window ended the
    // exercise from the konecTextu hook.
    if (m_ukonceno || m_psani.ChybaTrva)
        return;
    m_povrch.nastavPozadi(m_psani.Barvy.BarvaPozadi);
    m_hlidaPauzu = true;
}

void StavOpisu::konecTextu()
{
    if (m_parametry.TypCviceni != osnovy::OpakovanyOpisNaRychlost) {
        m_reakce.konecTextu();
        return;
    }
    // Type 5 goes on over the same text, its counters and clock running on.
    m_povrch.obarvi(0, m_psani.Pozice, m_psani.Barvy.BarvaPisma);
    m_povrch.nastavKurzor(m_psani.Pozice);
    m_povrch.zobrazPozici(0);
    m_psani.Pozice = 1;
}

void StavOpisu::pauza()
{
    m_hlidaPauzu = false;
    m_psani.ChybaPriOpisovani();
}

void StavOpisu::sekunda()
{
    m_psani.PridejSekundu();
    // The shown speed changes only on these ticks, and vyhodnot takes it from here, not from the
    // live stroke count.
    if (m_parametry.naRychlost())
        m_zobrazenaRychlost = RychlostUhozu(m_psani.PocetUhozu, m_psani.Sekundy);
}

std::uint16_t StavOpisu::ZbyvajiciCas() const
{
    const std::uint16_t limit = m_parametry.CasovyLimit;
    // For example, a limit of 60 with 45 s gone leaves 15. At or past the limit the result stays 0
    // instead of wrapping in unsigned arithmetic.
    return limit > m_psani.Sekundy ? limit - m_psani.Sekundy : 0;
}

VysledekOpisu StavOpisu::vyhodnot()
{
    ukonci();
    VysledekOpisu v;
    v.Parametry = m_parametry;
    v.Sekundy = m_psani.Sekundy;
    v.PocetChyb = m_psani.PocetChyb;
    v.Rychlost = m_zobrazenaRychlost;
    v.PocetUhozu = m_psani.PocetUhozu;
    v.Splneno = true;
    // Type 3 fails once its clock reaches the limit, whatever its error count.
    if (m_parametry.TypCviceni == osnovy::OpisSLimitem &&
        m_psani.Sekundy >= m_parametry.CasovyLimit)
        v.Splneno = false;
    // Types 2 and 3 are judged on the error count, types 4 and 5 on speed. For example, 180
    // strokes a minute shown against a criterion of 200 fails.
    if (m_parametry.naChyby()) {
        if (PrilisMnohoChyb())
            v.Splneno = false;
    } else if (m_zobrazenaRychlost < m_parametry.Kriterium) {
        v.Splneno = false;
    }
    m_vysledek = v;
    return v;
}

void StavOpisu::ukonci()
{
    m_ukonceno = true;
    m_hodinyBezi = false;
    m_hlidaPauzu = false;
}
