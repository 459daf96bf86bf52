// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/typing/StavPsani.h"

#include "core/typing/UhozyZnaku.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int CR = 0x0D;
constexpr int LF = 0x0A;

// A counter that runs for hours with a large penalty must not wrap from a very negative
// number to a very positive one.
std::int32_t secti(std::int32_t a, std::int64_t b)
{
    // The sum is taken in 64 bits and then clamped, so INT32_MIN plus −10 stays INT32_MIN instead
    // of wrapping.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        a + b, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

} // namespace

StavPsani::StavPsani(PovrchPsani& povrch, ReakcePsani& reakce) : m_povrch(povrch), m_reakce(reakce)
{
}

int StavPsani::znakNa(std::int32_t p) const
{
    const QByteArray& text = m_povrch.text();
    // Position 0, or one past the text, gives −1.
    if (p < 1 || p > text.size())
        return -1;
    return static_cast<unsigned char>(text[p - 1]);
}

bool StavPsani::ZpracujZnak(int znak)
{
    if (KonecTextu())
        return false;
    // A mismatch goes to ChybaPriOpisovani, which counts only the first wrong key of a run.
    if (znak != znakNa(Pozice)) {
        ChybaPriOpisovani(znak);
        return false;
    }
    Prubeh.spravne(static_cast<unsigned char>(znak));
    // A character typed right after an error takes the error colour, which marks on screen where
    // the error was.
    m_povrch.obarvi(Pozice - 1, 1, ChybaTrva ? Barvy.BarvaChybnych : Barvy.BarvaSpravnych);
    // The hook gets the position of the typed character before the cursor and Pozice move on.
    m_reakce.predPosunemKurzoru(Pozice);
    m_povrch.nastavKurzor(Pozice);
    PosunPozici();
    if (ChybaTrva)
        m_povrch.oznacChybu(false);
    ChybaTrva = false;
    if (Pravidla.PozadiHned)
        m_povrch.nastavPozadi(Barvy.BarvaPozadi);
    if (Pravidla.PocitaUhozy)
        PocetUhozu = secti(PocetUhozu, UhozyZnaku(static_cast<unsigned char>(znak)));
    m_reakce.znakOpsan();
    if (KonecTextu())
        m_reakce.konecTextu();
    return true;
}

void StavPsani::PosunPozici()
{
    ++Pozice;
    // Line breaks are never typed, so CR LF pairs are skipped. In "ab\r\ncd", after b the position
    // goes from 3 (the CR) to 5, the c.
    while (znakNa(Pozice) == CR && znakNa(Pozice + 1) == LF)
        Pozice += 2;
}

bool StavPsani::KonecTextu() const
{
    // The text ends with CR LF, so reaching size − 1, the final CR, leaves nothing to type.
    // "ab\r\n" (size 4) ends at position 3, and an empty text is ended from the start.
    return static_cast<std::int64_t>(Pozice) >=
           static_cast<std::int64_t>(m_povrch.text().size()) - 1;
}

int StavPsani::OcekavanyZnak() const
{
    return KonecTextu() ? -1 : znakNa(Pozice);
}

void StavPsani::ChybaPriOpisovani(int napsany)
{
    // Only the first wrong key of a run counts the error, the history entry and the penalty. Every
    // wrong key still sets the background, calls the hooks and sounds.
    if (!ChybaTrva) {
        if (const int ocekavany = znakNa(Pozice); ocekavany >= 0)
            Prubeh.chyba(static_cast<unsigned char>(ocekavany), napsany);
        PocetChyb = secti(PocetChyb, 1);
        m_reakce.chybaZapoctena();
        // The penalty is deducted after chybaZapoctena, as that hook expects. The deduction can
        // take PocetUhozu below zero.
        if (Pravidla.PocitaUhozy)
            PocetUhozu = secti(PocetUhozu, -static_cast<std::int64_t>(Pravidla.UhozuZaChybu));
        m_povrch.oznacChybu(true);
    }
    ChybaTrva = true;
    m_reakce.chybaTrva();
    m_povrch.nastavPozadi(Barvy.BarvaPozadiPriChybe);
    m_reakce.pipni();
}

void StavPsani::PridejSekundu()
{
    if (Sekundy < std::numeric_limits<std::uint16_t>::max())
        ++Sekundy;
}

void StavPsani::ZacniZnovu()
{
    Pozice = 1;
    // The screen reader's error mark is cleared only if one was set.
    if (ChybaTrva)
        m_povrch.oznacChybu(false);
    ChybaTrva = false;
    PocetUhozu = 0;
    PocetChyb = 0;
    Sekundy = 0;
    // The text, the rules and the colours stay for the new run.
    Prubeh.zacniZnovu();
}
