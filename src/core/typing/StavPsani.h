// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/typing/PovrchPsani.h"
#include "core/typing/PrubehPsani.h"
#include "core/typing/SadaBarev.h"

#include <cstdint>

// What a typing window does around the shared rules. Each hook runs at one fixed point
// of ZpracujZnak or ChybaPriOpisovani; the defaults do nothing.
class ReakcePsani {
public:
    virtual ~ReakcePsani() = default;

    // A new error was counted: PocetChyb is already raised, the penalty not yet deducted.
    virtual void chybaZapoctena() {}
    // ChybaTrva has just been set, on every wrong key (the error picture goes up here).
    virtual void chybaTrva() {}
    // The alert sound of every wrong key.
    virtual void pipni() {}
    // A correct key, before the insertion point moves behind the typed character at
    // `pozice` (the 1-based Pozice): the tester scrolls its look-ahead into view here.
    virtual void predPosunemKurzoru(std::int32_t pozice) { (void)pozice; }
    // A correct key has been coloured and counted, before the end-of-text test.
    virtual void znakOpsan() {}
    // The last character of the text has just been typed.
    virtual void konecTextu() {}
};

// What a window decides about the rules.
struct PravidlaPsani {
    // Correct keys add their stroke weight and the first error of a run deducts
    // UhozuZaChybu (the copy window does both only in types 4 and 5, the tester always).
    bool PocitaUhozy = false;
    std::uint16_t UhozuZaChybu = 0;
    // The error background goes at once with the correct key (the tester); otherwise the
    // window restores it itself at the end of its key handler (the copy window).
    bool PozadiHned = false;
};

// The typing cursor, the error streak and the counters of one typing window.
class StavPsani {
public:
    StavPsani(PovrchPsani& povrch, ReakcePsani& reakce);

    std::int32_t Pozice = 1;     // 1-based index of the next character to type
    bool ChybaTrva = false;      // a wrong key since the last correct one
    std::int32_t PocetUhozu = 0; // weighted strokes minus penalties; may be negative
    std::int32_t PocetChyb = 0;
    std::uint16_t Sekundy = 0;

    PravidlaPsani Pravidla;
    SadaBarev Barvy;
    // Every character met and every counted error, for the learner's history.
    PrubehPsani Prubeh;

    // One typed character: a Windows-1250 byte, or anything outside 0..255 for a
    // character the code page cannot hold (never matches). True when it matched.
    // Once nothing is left to type (an empty text, or the text typed out) keys are
    // ignored: there is no character to compare them with.
    bool ZpracujZnak(int znak);
    // Past the matched character and every CR LF pair that follows it.
    void PosunPozici();
    bool KonecTextu() const;
    // The character to type now (T[Pozice], Windows-1250), or -1 once nothing is left to
    // type: the key a keyboard guide lights. The insertion point stands before it, at
    // position Pozice − 1 of the surface.
    int OcekavanyZnak() const;
    // `napsany` is the wrong key, or PrubehPsani::ZadnaKlavesa for a pause.
    void ChybaPriOpisovani(int napsany = PrubehPsani::ZadnaKlavesa);
    // One more second on the window's clock; it stops at 65 535 (18 hours) rather than
    // wrapping to 0, where a speed would have no time to divide by. The 16 bits are kept:
    // no run lasts that long, and the speeds are computed from them as they always were.
    void PridejSekundu();
    // A fresh run over the same text.
    void ZacniZnovu();

private:
    // T[p] of the text, or -1 past either end.
    int znakNa(std::int32_t p) const;

    PovrchPsani& m_povrch;
    ReakcePsani& m_reakce;
};
