// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChybujiciSystem.h"

#include <cerrno>

// m_nahrada is given this object; m_skutecne is declared before it, so it is already built.
ChybujiciSystem::ChybujiciSystem() : m_nahrada(*this) {}

QString ChybujiciSystem::Bod::popis() const
{
    // Indexed by volani in enum order, so popis needs a real kind, never PocetDruhu.
    static const char* const Nazvy[] = {"open",  "read",   "write", "sync",
                                        "close", "rename", "delete"};
    return QStringLiteral("%1 #%2").arg(QLatin1String(Nazvy[volani])).arg(poradi);
}

void ChybujiciSystem::selzi(Bod bod, int cisloChyby)
{
    // Counts restart, so poradi counts calls from this moment on.
    m_pocty.fill(0);
    m_volani = bod.volani;
    m_poradi = bod.poradi;
    m_cisloChyby = cisloChyby;
}

void ChybujiciSystem::nechejProjit()
{
    m_pocty.fill(0);
    // PocetDruhu matches no real call, so selhava never fires.
    m_volani = PocetDruhu;
}

QList<ChybujiciSystem::Bod> ChybujiciSystem::bodyOperace(const std::function<void()>& operace)
{
    // Runs operace once with nothing failing, then makes one point for each counted call, by kind
    // and then number. Two opens and a write give open #1, open #2 and write #1.
    nechejProjit();
    operace();
    QList<Bod> body;
    for (int druh = 0; druh < PocetDruhu; ++druh)
        for (int poradi = 1; poradi <= m_pocty[druh]; ++poradi)
            body.append({static_cast<Volani>(druh), poradi});
    return body;
}

bool ChybujiciSystem::selhava(Volani volani)
{
    // Every call raises its kind's count before the comparison, so only the exact n-th call fails;
    // later calls of that kind pass again.
    if (++m_pocty[volani] != m_poradi || volani != m_volani)
        return false;
    errno = m_cisloChyby;
    return true;
}

int ChybujiciSystem::otevri(int slozka, const char* nazev, int priznaky, mode_t prava)
{
    return selhava(Otevreni) ? -1 : m_skutecne.otevri(slozka, nazev, priznaky, prava);
}

ssize_t ChybujiciSystem::cti(int soubor, void* kam, size_t pocet)
{
    return selhava(Cteni) ? -1 : m_skutecne.cti(soubor, kam, pocet);
}

ssize_t ChybujiciSystem::zapis(int soubor, const void* co, size_t pocet)
{
    // The cap applies before the failure check too, so a failing write writes half of the capped
    // size.
    if (nejvyseBajtuZapisu > 0 && pocet > static_cast<size_t>(nejvyseBajtuZapisu))
        pocet = static_cast<size_t>(nejvyseBajtuZapisu);
    if (!selhava(Zapis))
        return m_skutecne.zapis(soubor, co, pocet);
    // errno is saved around the real partial write, which may change it; a one-byte failing write
    // writes nothing.
    const int cisloChyby = errno;
    m_skutecne.zapis(soubor, co, pocet / 2);
    errno = cisloChyby;
    return -1;
}

int ChybujiciSystem::synchronizuj(int soubor)
{
    return selhava(Synchronizace) ? -1 : m_skutecne.synchronizuj(soubor);
}

int ChybujiciSystem::zavri(int soubor)
{
    // A failing close still releases the descriptor, as the system's does.
    if (!selhava(Zavreni))
        return m_skutecne.zavri(soubor);
    // The real close may change errno, so the injected value is put back after it.
    const int cisloChyby = errno;
    m_skutecne.zavri(soubor);
    errno = cisloChyby;
    return -1;
}

int ChybujiciSystem::prejmenuj(int slozka, const char* z, const char* na, bool nenahrazovat)
{
    return selhava(Prejmenovani) ? -1 : m_skutecne.prejmenuj(slozka, z, na, nenahrazovat);
}

int ChybujiciSystem::smaz(int slozka, const char* nazev)
{
    return selhava(Smazani) ? -1 : m_skutecne.smaz(slozka, nazev);
}
