// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tester/StavTesteru.h"

#include "core/platform/Zaokrouhleni.h"
#include "core/typing/RychlostUhozu.h"

StavTesteru::StavTesteru(PovrchPsani& povrch, ReakceTesteru& reakce)
    : m_povrch(povrch), m_reakce(reakce), m_psani(povrch, reakce)
{
    // Every correct key counts; the error background goes with the next correct key.
    m_psani.Pravidla.PocitaUhozy = true;
    m_psani.Pravidla.PozadiHned = true;
    // The typing rules keep their own copy of UhozuZaChybu, so the default penalty must be pushed
    // into them here as well.
    nastavObtiznost(m_nastaveni);
}

void StavTesteru::nastavObtiznost(const NastaveniTestu& nastaveni)
{
    m_nastaveni = nastaveni;
    m_psani.Pravidla.UhozuZaChybu = nastaveni.UhozuZaChybu;
}

void StavTesteru::stisk(int znak)
{
    // Keys on a text with nothing left to type are dropped without starting a run.
    if (!PrijimaKlavesy())
        return;
    // Only the first accepted key of a run sets m_bezi and calls zacatekBehu, before ZpracujZnak,
    // so the window's hooks run before the first stroke is counted.
    if (!m_bezi) {
        m_bezi = true;
        m_reakce.zacatekBehu();
    }
    m_psani.ZpracujZnak(znak);
}

void StavTesteru::sekunda()
{
    m_psani.PridejSekundu();
    // The speed shown comes from the stroke total and the elapsed seconds; the verdict later
    // replaces it with the net speed.
    m_zobrazenaRychlost = RychlostUhozu(m_psani.PocetUhozu, m_psani.Sekundy);
}

VysledekTestu StavTesteru::vyhodnot()
{
    m_bezi = false;
    // A run finished before the first tick gets one second, so no speed is divided by zero.
    if (m_psani.Sekundy == 0)
        m_psani.PridejSekundu();
    const VysledekTestu vysledek =
        vyhodnotTest(m_psani.Sekundy, m_psani.PocetUhozu, m_psani.PocetChyb, m_nastaveni);
    m_zobrazenaRychlost = vysledek.CisteZaMinutu;
    return vysledek;
}

void StavTesteru::restart()
{
    m_bezi = false;
    m_zobrazenaRychlost = 0;
    m_psani.ZacniZnovu();
    naPrvniZnak();
}

void StavTesteru::naPrvniZnak()
{
    m_psani.Pozice = 0;
    m_psani.PosunPozici();
}

std::int64_t StavTesteru::podilHotovo(std::int32_t cely) const
{
    // This is the last index of the text; at or past it the full `cely` is returned, which also
    // covers a one-character or empty text where doKonce is 0 or -1.
    const std::int64_t doKonce = std::int64_t{m_povrch.text().size()} - 1;
    if (m_psani.Pozice >= doKonce)
        return cely;
    // The multiplication comes before the division: a 101-character text at position 50 with cely
    // 100 gives 100*50/100 = 50.
    return zaokrouhli(RozsireneCislo(cely) * m_psani.Pozice / doKonce);
}
