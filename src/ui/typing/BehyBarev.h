// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>

// Colours of a long text as runs: each key starts a run that lasts until the next key.
// A typed text has few changes of colour, so colouring one character costs a lookup
// in a small map whatever the length of the text.
class BehyBarev {
public:
    // Every character gets `barva` again.
    void vypln(std::uint32_t barva)
    {
        m_behy.clear();
        m_behy[0] = barva;
    }

    std::uint32_t barvaNa(std::int32_t pozice) const { return std::prev(m_behy.upper_bound(pozice))->second; }

    // Colours [od, do_). Neighbouring runs of one colour merge, so the map stays small.
    void nastav(std::int32_t od, std::int32_t do_, std::uint32_t barva)
    {
        if (od >= do_)
            return;
        const std::uint32_t zaKoncem = barvaNa(do_);
        m_behy.erase(m_behy.lower_bound(od), m_behy.lower_bound(do_));
        m_behy[do_] = zaKoncem;
        m_behy[od] = barva;
        if (zaKoncem == barva)
            m_behy.erase(do_);
        if (od > 0 && barvaNa(od - 1) == barva)
            m_behy.erase(od);
    }

    // The position where the run holding `pozice` ends (the next change of colour).
    std::int32_t konecBehu(std::int32_t pozice, std::int32_t nejvys) const
    {
        const auto dalsi = m_behy.upper_bound(pozice);
        return dalsi == m_behy.end() ? nejvys : std::min(dalsi->first, nejvys);
    }

    std::size_t pocetBehu() const { return m_behy.size(); }

private:
    std::map<std::int32_t, std::uint32_t> m_behy{{0, 0}};
};
