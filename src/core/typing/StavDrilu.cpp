// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/typing/StavDrilu.h"

#include "core/typing/UhozyZnaku.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>

StavDrilu::ZdrojNahody StavDrilu::nahodaSeminkemZHodin()
{
    auto generator = std::make_shared<std::mt19937>(static_cast<std::mt19937::result_type>(
        std::chrono::system_clock::now().time_since_epoch().count()));
    return [generator](int pocet) {
        return std::uniform_int_distribution<int>(0, pocet - 1)(*generator);
    };
}

StavDrilu::StavDrilu(ZdrojNahody nahoda) : m_nahoda(std::move(nahoda)) {}

void StavDrilu::nastavZdrojNahody(ZdrojNahody nahoda)
{
    m_nahoda = std::move(nahoda);
}

void StavDrilu::zacni(const QByteArray& znaky)
{
    m_znaky = znaky;
    zvolNovyZnak();
}

void StavDrilu::zvolNovyZnak()
{
    if (m_znaky.isEmpty())
        return;
    int znak = static_cast<unsigned char>(m_znaky.at(m_nahoda(static_cast<int>(m_znaky.size()))));
    m_znak = znak;
    // A character that costs no stroke keeps the time of the one before it.
    if (const int vaha = UhozyZnaku(static_cast<unsigned char>(znak)); vaha > 0)
        m_intervalTiku = 50 * (1 + vaha) * m_nasobekCasu;
}

StavDrilu::Udalost StavDrilu::stisk(int znak)
{
    // Nothing matches during the pause, when no character is shown.
    const bool shoda = m_znak >= 0 && znak == m_znak;
    if (!shoda) {
        if (m_casBezi)
            m_prubeh.chyba(static_cast<unsigned char>(m_znak), znak);
        return chyba();
    }
    m_prubeh.spravne(static_cast<unsigned char>(m_znak));
    m_casBezi = false;
    m_zbyvajiciCas = PlnyCas;
    m_znak = -1;
    ++m_pocetSpravnych;
    if (m_pocetSpravnych == PotrebnychSpravnych)
        return Udalost::Splneno;
    m_pauza = true;
    return Udalost::Spravne;
}

StavDrilu::Udalost StavDrilu::chyba()
{
    // Only a timed character counts an error; once it is counted the character waits
    // untimed, and more wrong keys on it are neither counted nor sounded.
    if (!m_casBezi)
        return Udalost::Nic;
    m_casBezi = false;
    ++m_cisloPokusu;
    m_pocetSpravnych = 0;
    return Udalost::Chyba;
}

StavDrilu::Udalost StavDrilu::tik()
{
    m_zbyvajiciCas = std::max(m_zbyvajiciCas - 1, 0);
    if (m_zbyvajiciCas > 0)
        return Udalost::Nic;
    if (m_znak >= 0)
        m_prubeh.zmeskano(static_cast<unsigned char>(m_znak));
    zvolNovyZnak();
    return chyba();
}

void StavDrilu::konecPauzy()
{
    m_pauza = false;
    zvolNovyZnak();
    m_casBezi = true;
    m_zbyvajiciCas = std::min(m_zbyvajiciCas + PlnyCas, PlnyCas);
}
