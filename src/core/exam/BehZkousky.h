// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/exam/PravidlaZkousky.h"
#include "core/exam/TextyZkousky.h"
#include "core/history/ZaznamHistorie.h"
#include "core/run/KonecBehu.h"
#include "core/typing/StavPsani.h"

#include <cstdint>
#include <optional>

// What an exam is sat on, prepared before its window opens.
struct ZadaniZkousky {
    zkouska::TextZkousky text;
    std::int32_t pozadavek = zkouska::VychoziPozadavek;
    std::uint16_t delkaSekund = zkouska::DelkaSekund;
    SadaBarev barvy;
};

// One exam: the typing rules as the free test counts them (every correct key its stroke
// weight, a run of wrong keys one error), but no pause counts as an error and no error
// costs anything while the learner types: the penalty is the verdict's. The first key
// starts the clock, which counts down; the time running out, or the last character of
// the text, ends the exam with a verdict, an ending the learner confirmed ends it without.
//
// The window owns the one-second clock: it runs it while Bezi() and calls sekunda().
class BehZkousky {
public:
    explicit BehZkousky(ZadaniZkousky zadani);
    BehZkousky(const BehZkousky&) = delete;
    BehZkousky& operator=(const BehZkousky&) = delete;

    const ZadaniZkousky& zadani() const { return m_zadani; }
    // The requirement may change until the first key.
    void nastavPozadavek(std::int32_t pozadavek);

    // The window's surface and hooks; called once, before the first key.
    const StavPsani& pripoj(PovrchPsani& povrch, ReakcePsani& reakce);
    const StavPsani& psani() const { return *m_psani; }

    bool PrijimaKlavesy() const;
    // One typed character (a Windows-1250 byte, or anything outside 0..255); the first
    // one starts the exam.
    void stisk(int znak);
    bool Zacala() const { return m_zacala; }
    bool Bezi() const { return m_zacala && m_konec == KonecBehu::Probiha; }
    void sekunda();
    std::uint16_t ZbyvajiciCas() const;
    bool CasVyprsel() const { return ZbyvajiciCas() == 0; }

    // Ends the exam and judges it.
    const zkouska::Vysledek& vyhodnot();
    // Ends an exam without a verdict (the learner ended it, the window was closed).
    void ukonci();
    KonecBehu konec() const { return m_konec; }
    // The figures when the exam ended, judged or not; nothing before.
    const std::optional<zkouska::Vysledek>& vysledek() const { return m_vysledek; }

    // The history's record, stamped when the exam ended; nothing when not a key was typed.
    const std::optional<historie::Zaznam>& zaznam() const { return m_zaznam; }

private:
    void skonci(KonecBehu konec);

    ZadaniZkousky m_zadani;
    std::optional<StavPsani> m_psani;
    bool m_zacala = false;
    KonecBehu m_konec = KonecBehu::Probiha;
    std::optional<zkouska::Vysledek> m_vysledek;
    std::optional<historie::Zaznam> m_zaznam;
};
