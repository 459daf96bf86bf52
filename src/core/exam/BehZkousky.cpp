// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/exam/BehZkousky.h"

#include "core/history/NovyZaznam.h"

// Takes the assignment by value and moves it in, so the run keeps its own copy of the text,
// requirement, length and colours.
BehZkousky::BehZkousky(ZadaniZkousky zadani) : m_zadani(std::move(zadani)) {}

void BehZkousky::nastavPozadavek(std::int32_t pozadavek)
{
    // The requirement is fixed once the first key has been accepted, so the verdict is judged
    // against the requirement the exam started with.
    if (!m_zacala)
        m_zadani.pozadavek = pozadavek;
}

const StavPsani& BehZkousky::pripoj(PovrchPsani& povrch, ReakcePsani& reakce)
{
    // Builds the typing state in place on the window's surface and hooks; until this has run,
    // m_psani is empty and PrijimaKlavesy refuses every key.
    m_psani.emplace(povrch, reakce);
    m_psani->Barvy = m_zadani.barvy;
    // Gross strokes: the penalty is deducted once, by the verdict. The error background
    // goes with the next correct key.
    m_psani->Pravidla.PocitaUhozy = true;
    // Typing itself deducts nothing per error; the ten strokes per error are taken once, in
    // zkouska::vyhodnot.
    m_psani->Pravidla.UhozuZaChybu = 0;
    m_psani->Pravidla.PozadiHned = true;
    return *m_psani;
}

bool BehZkousky::PrijimaKlavesy() const
{
    // Keys are taken only while the run has not ended, a surface is attached and the last
    // character of the text has not been reached.
    return m_konec == KonecBehu::Probiha && m_psani && !m_psani->KonecTextu();
}

void BehZkousky::stisk(int znak)
{
    if (!PrijimaKlavesy())
        return;
    // The first accepted key sets m_zacala, which makes Bezi true so the window starts its clock,
    // and which freezes the requirement.
    m_zacala = true;
    m_psani->ZpracujZnak(znak);
}

void BehZkousky::sekunda()
{
    // Ticks that come while the window cannot judge yet (a question is open) must not
    // stretch the exam beyond its length.
    if (Bezi() && !CasVyprsel())
        m_psani->PridejSekundu();
}

std::uint16_t BehZkousky::ZbyvajiciCas() const
{
    // With a length of 600 and 598 seconds elapsed this gives 2; the comparison keeps an overrun
    // at 0 instead of wrapping the unsigned difference.
    const std::uint16_t uplynulo = m_psani ? m_psani->Sekundy : 0;
    return m_zadani.delkaSekund > uplynulo ? m_zadani.delkaSekund - uplynulo : 0;
}

const zkouska::Vysledek& BehZkousky::vyhodnot()
{
    // Only the first call judges; after the run has ended, later calls return the stored figures
    // unchanged.
    if (m_konec == KonecBehu::Probiha) {
        const zkouska::Vysledek v = zkouska::vyhodnot(m_zadani.pozadavek, m_psani->Sekundy,
                                                      m_psani->PocetUhozu, m_psani->PocetChyb);
        // The figures here only choose the ending; skonci computes the same figures again and
        // stores them.
        skonci(v.splneno() ? KonecBehu::Splneno : KonecBehu::Nesplneno);
    }
    return *m_vysledek;
}

void BehZkousky::ukonci()
{
    skonci(KonecBehu::Ukonceno);
}

void BehZkousky::skonci(KonecBehu konec)
{
    // An ending takes effect once: a later ukonci or vyhodnot leaves the first ending and its
    // figures as they were.
    if (m_konec != KonecBehu::Probiha || !m_psani)
        return;
    m_konec = konec;
    m_vysledek = zkouska::vyhodnot(m_zadani.pozadavek, m_psani->Sekundy, m_psani->PocetUhozu,
                                   m_psani->PocetChyb);
    // With no character typed, the figures are kept but no history record is made, so zaznam()
    // stays empty.
    if (m_psani->Prubeh.jePrazdny())
        return;
    const zkouska::Vysledek& v = *m_vysledek;
    historie::Zaznam z = historie::novyZaznam(historie::Druh::Zkouska);
    z.zdroj = m_zadani.text.nazev;
    z.sekundy = v.sekundy;
    z.uhozy = v.hrubeUhozy;
    z.chyby = v.chyby;
    // The record carries the exam's penalty per error, not the 0 the typing rules were given.
    z.uhozuZaChybu = zkouska::UhozuZaChybu;
    z.cistaRychlost = v.cisteZaMinutu;
    z.hrubaRychlost = v.hrubeZaMinutu;
    z.pozadavek = v.pozadavek;
    z.verdikt = verdiktKonce(konec);
    z.znaky = historie::znakyZPrubehu(m_psani->Prubeh);
    m_zaznam = std::move(z);
}
