// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/keyboard/PostupMrtveKlavesy.h"

#include "core/keyboard/FyzickeKlavesy.h"
#include "core/keyboard/ZnakyKlaves.h"

#include <Qt>

namespace klavesnice {
namespace {

constexpr char16_t MrtveZnaky[] = {u'´', u'ˇ', u'°', u'¨'};

const Panel* klavesaMrtve(char16_t znamenko)
{
    const std::optional<Stisk> stisk = klavesaZnaku(znamenko);
    return stisk ? stisk->panel : nullptr;
}

// The key of a Qt::Key_Dead_* key, none for any other.
const Panel* klavesaMrtveQt(int klavesaQt)
{
    switch (klavesaQt) {
    case Qt::Key_Dead_Acute:
        return klavesaMrtve(u'´');
    case Qt::Key_Dead_Caron:
        return klavesaMrtve(u'ˇ');
    case Qt::Key_Dead_Abovering:
        return klavesaMrtve(u'°');
    case Qt::Key_Dead_Diaeresis:
        return klavesaMrtve(u'¨');
    default:
        return nullptr;
    }
}

// The physical key, when it carries a dead key on the Czech layout.
const Panel* fyzickaMrtva(std::uint32_t scanKod)
{
    const Panel* fyzicka = ZjistiPanel(kodFyzickeKlavesy(scanKod));
    for (char16_t znamenko : MrtveZnaky)
        if (fyzicka && klavesaMrtve(znamenko) == fyzicka)
            return fyzicka;
    return nullptr;
}

std::size_t slot(std::uint32_t scanKod)
{
    return scanKod < 256 ? scanKod : 0;
}

} // namespace

void PostupMrtveKlavesy::stisk(int klavesaQt, std::uint32_t scanKod)
{
    m_stisknute.set(slot(scanKod));
    if (const Panel* mrtva = klavesaMrtveQt(klavesaQt))
        m_cekajici = mrtva;
}

void PostupMrtveKlavesy::uvolneni(int klavesaQt, std::uint32_t scanKod)
{
    if (m_stisknute.test(slot(scanKod))) {
        m_stisknute.reset(slot(scanKod));
        return;
    }
    const Panel* mrtva = klavesaMrtveQt(klavesaQt);
    if (!mrtva)
        mrtva = fyzickaMrtva(scanKod);
    if (!mrtva)
        return;
    if (m_uvolneniPoZnaku == mrtva) {
        m_uvolneniPoZnaku = nullptr;
        return;
    }
    m_cekajici = mrtva;
}

void PostupMrtveKlavesy::predpis(QStringView text)
{
    if (text.size() != 1)
        return;
    // Input methods show the mark as itself or as its combining form.
    constexpr char16_t Kombinujici[] = {u'\u0301', u'\u030C', u'\u030A', u'\u0308'};
    for (std::size_t i = 0; i < std::size(MrtveZnaky); ++i)
        if (text[0] == MrtveZnaky[i] || text[0] == Kombinujici[i])
            m_cekajici = klavesaMrtve(MrtveZnaky[i]);
}

void PostupMrtveKlavesy::znak(int znak)
{
    const char16_t znamenko =
        znak >= 0 && znak <= 0xFF ? mrtvaKlavesaZnaku(static_cast<unsigned char>(znak)) : 0;
    // A composition before any dead key was seen: its release is still to come.
    if (znamenko && !m_cekajici)
        m_uvolneniPoZnaku = klavesaMrtve(znamenko);
    m_cekajici = nullptr;
}

} // namespace klavesnice
