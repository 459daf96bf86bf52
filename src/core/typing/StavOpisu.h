// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/typing/ParametryOpisu.h"
#include "core/typing/SadaBarev.h"
#include "core/typing/StavPsani.h"

#include <cstdint>
#include <optional>

// The figures of a finished copy exercise and its verdict.
struct VysledekOpisu {
    ParametryOpisu Parametry;
    std::uint16_t Sekundy = 0;
    bool Splneno = false;
    std::int32_t PocetChyb = 0;
    // Strokes a minute as the last one-second tick showed them (types 4 and 5), 0 before
    // the first tick: keys typed after that tick do not count.
    std::int32_t Rychlost = 0;
    std::int32_t PocetUhozu = 0; // net strokes, penalties deducted (types 4 and 5)

    bool operator==(const VysledekOpisu&) const = default;
};

// The rules of the copy exercise, types 2 to 5, around the shared typing rules: the
// learner copies the text; a pause of 1.5 s after a correct key counts as an error;
// types 3 to 5 run a clock from the first key; type 5 starts the text over at its end
// and ends with its time, type 3 ends with its time too, types 2 and 4 with the text.
//
// The window owns the timers: it runs the one-second clock while HodinyBezi(), restarts
// the pause watch after every key that leaves HlidaPauzu() set, and calls sekunda() and
// pauza() from them.
class StavOpisu : private ReakcePsani {
public:
    // `reakce` hears every hook of the typing rules; konecTextu only when the end of the
    // text ends the exercise (the window then calls vyhodnot()).
    StavOpisu(PovrchPsani& povrch, ReakcePsani& reakce);

    void nastavParametry(const ParametryOpisu& parametry);
    const ParametryOpisu& parametry() const { return m_parametry; }
    void nastavBarvy(const SadaBarev& barvy) { m_psani.Barvy = barvy; }
    const SadaBarev& barvy() const { return m_psani.Barvy; }

    // Once the exercise has ended, or when its text holds nothing to type, keys do
    // nothing: no clock starts and no error is counted.
    bool PrijimaKlavesy() const { return !m_ukonceno && !m_psani.KonecTextu(); }
    // One typed character (a Windows-1250 byte, or anything outside 0..255).
    void stisk(int znak);
    // The pause watch ran out: counted like a wrong key.
    void pauza();
    // One second of the clock.
    void sekunda();

    bool HodinyBezi() const { return m_hodinyBezi; }
    // After a correct key, until the next key, the pause or the end.
    bool HlidaPauzu() const { return m_hlidaPauzu; }
    // The time limit of type 3 or 5 is used up (a limit of 0 is used up from the start).
    bool CasVyprsel() const { return m_parametry.maCasovyLimit() && ZbyvajiciCas() == 0; }
    std::uint16_t ZbyvajiciCas() const;
    std::int32_t ZobrazenaRychlost() const { return m_zobrazenaRychlost; }
    // More errors than the criterion allows (the error count turns to the error colour).
    bool PrilisMnohoChyb() const { return m_psani.PocetChyb > m_parametry.Kriterium; }

    // Ends the exercise and judges it.
    VysledekOpisu vyhodnot();
    // Ends the exercise without a verdict (restarted, ended, closed).
    void ukonci();
    bool Ukonceno() const { return m_ukonceno; }
    // The verdict, once vyhodnot() gave one: an exercise ended without it was restarted
    // or ended.
    const std::optional<VysledekOpisu>& Vysledek() const { return m_vysledek; }

    // The cursor, the pending error and the counters.
    const StavPsani& psani() const { return m_psani; }

private:
    // ReakcePsani: passed on, but for the end of the text.
    void chybaZapoctena() override { m_reakce.chybaZapoctena(); }
    void chybaTrva() override { m_reakce.chybaTrva(); }
    void pipni() override { m_reakce.pipni(); }
    void predPosunemKurzoru(std::int32_t pozice) override { m_reakce.predPosunemKurzoru(pozice); }
    void znakOpsan() override { m_reakce.znakOpsan(); }
    void konecTextu() override;

    PovrchPsani& m_povrch;
    ReakcePsani& m_reakce;
    StavPsani m_psani;
    ParametryOpisu m_parametry;
    std::int32_t m_zobrazenaRychlost = 0;
    bool m_hodinyBezi = false;
    bool m_hlidaPauzu = false;
    bool m_ukonceno = false;
    std::optional<VysledekOpisu> m_vysledek;
};
