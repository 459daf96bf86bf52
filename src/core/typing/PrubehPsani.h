// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>

#include <array>
#include <cstdint>
#include <map>

// What one exercise or test went through, character by character, for the learner's
// history: how often each expected character came up, how often it was got wrong and
// what was typed instead, the strokes of every correct character and the time since the
// first key. Characters are Windows-1250 bytes, so a dead-key character or a capital is
// one character, as the text holds it.
class PrubehPsani {
public:
    // What "was typed" when nothing was: a pause that counted as an error, a drill
    // character whose time ran out.
    static constexpr int ZadnaKlavesa = 0x100;

    // The expected character was typed.
    void spravne(unsigned char ocekavany);
    // A counted error on the expected character: `napsany` is the typed byte,
    // ZadnaKlavesa, or anything else for a character the code page cannot hold.
    void chyba(unsigned char ocekavany, int napsany);
    // The expected character went by untyped (the drill's time ran out): it came up and
    // was got wrong, with nothing typed.
    void zmeskano(unsigned char ocekavany);
    void zacniZnovu();

    bool jePrazdny() const { return !m_hodiny.isValid(); }
    // The stroke weights of every correct character, whatever the window counts.
    std::int32_t hrubeUhozy() const { return m_hrubeUhozy; }
    // Milliseconds since the first key; 0 before it.
    std::int64_t milisekund() const { return m_hodiny.isValid() ? m_hodiny.elapsed() : 0; }

    std::int32_t vyskyty(unsigned char znak) const { return m_vyskyty[znak]; }
    std::int32_t chyby(unsigned char znak) const { return m_chyby[znak]; }
    // (expected byte, typed value) → count.
    const std::map<std::pair<unsigned char, int>, std::int32_t>& zameny() const { return m_zameny; }

private:
    void klavesa();

    QElapsedTimer m_hodiny;
    std::int32_t m_hrubeUhozy = 0;
    std::array<std::int32_t, 256> m_vyskyty{};
    std::array<std::int32_t, 256> m_chyby{};
    std::map<std::pair<unsigned char, int>, std::int32_t> m_zameny;
};
