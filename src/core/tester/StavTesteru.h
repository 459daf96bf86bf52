// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tester/VysledekTestu.h"
#include "core/typing/StavPsani.h"

#include <cstdint>

// What the tester window does around its rules: the hooks of the typing rules, and the
// start of a run.
class ReakceTesteru : public ReakcePsani {
public:
    // The first key of a run, before it is handled: the clock starts, the menus lock.
    virtual void zacatekBehu() {}
};

// The rules of the free test: the learner types a text against the clock; every correct
// key adds its stroke weight, the first error of a run deducts the penalty; the last
// character ends the run (the window then calls vyhodnot()) and a fresh run of the same
// text follows. Ready → the first key → running → the last character → ready again.
//
// The window owns the one-second clock: it runs it while Bezi() and calls sekunda().
class StavTesteru {
public:
    StavTesteru(PovrchPsani& povrch, ReakceTesteru& reakce);

    void nastavBarvy(const SadaBarev& barvy) { m_psani.Barvy = barvy; }
    const SadaBarev& barvy() const { return m_psani.Barvy; }
    void nastavObtiznost(const NastaveniTestu& nastaveni);
    const NastaveniTestu& nastaveni() const { return m_nastaveni; }

    // A text with nothing to type (empty, or only empty lines) starts no run.
    bool PrijimaKlavesy() const { return !m_psani.KonecTextu(); }
    // One typed character (a Windows-1250 byte, or anything outside 0..255); the first
    // one of a run starts it.
    void stisk(int znak);
    // One second of the run's clock; the speed shown is computed anew.
    void sekunda();
    bool Bezi() const { return m_bezi; }
    // Net strokes per minute as last computed: by the last tick, or by the verdict.
    std::int32_t ZobrazenaRychlost() const { return m_zobrazenaRychlost; }

    // Ends the run and judges it. A run shorter than the first tick counts as one second,
    // so that every speed has a time to be divided by.
    VysledekTestu vyhodnot();
    // A fresh run over the same text: counters and clock at 0, the cursor on the first
    // character.
    void restart();
    // The cursor on the first character of a new text: line breaks are never typed, also
    // those of empty lines that open a text.
    void naPrvniZnak();

    // How much of `cely` the typed part of the text makes, rounded: `cely` itself once
    // the text is typed out (the progress bar's width, the percentage).
    std::int64_t podilHotovo(std::int32_t cely) const;

    // The cursor, the pending error and the counters.
    const StavPsani& psani() const { return m_psani; }

private:
    PovrchPsani& m_povrch;
    ReakceTesteru& m_reakce;
    StavPsani m_psani;
    NastaveniTestu m_nastaveni;
    std::int32_t m_zobrazenaRychlost = 0;
    bool m_bezi = false;
};
