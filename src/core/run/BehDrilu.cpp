// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/run/BehDrilu.h"

#include "core/history/NovyZaznam.h"

BehDrilu::BehDrilu(ZadaniDrilu zadani, StavDrilu::ZdrojNahody nahoda)
    : m_zadani(std::move(zadani)), m_stav(std::move(nahoda))
{
    // The pace is set in the constructor, so it already holds when zacni shows the first
    // character.
    m_stav.nastavNasobekCasu(m_zadani.nasobekCasu);
}

bool BehDrilu::zacni()
{
    // With no characters the state is never started and the window gets false instead.
    if (m_zadani.znaky.isEmpty())
        return false;
    m_stav.zacni(m_zadani.znaky);
    return true;
}

StavDrilu::Udalost BehDrilu::zaznamenej(StavDrilu::Udalost udalost)
{
    // Only the first pass while the run is still going sets the end, and the event goes back
    // unchanged for the window to react to.
    if (udalost == StavDrilu::Udalost::Splneno && m_konec == KonecBehu::Probiha)
        m_konec = KonecBehu::Splneno;
    return udalost;
}

void BehDrilu::ukonci()
{
    // An end already reached stays: closing the window after the fourteenth right leaves the run
    // Splneno, not Ukonceno.
    if (m_konec == KonecBehu::Probiha)
        m_konec = KonecBehu::Ukonceno;
}

std::optional<historie::Zaznam> BehDrilu::zaznam() const
{
    if (m_stav.prubeh().jePrazdny())
        return std::nullopt;
    // Every attempt after the first began with an error.
    historie::Zaznam z = historie::zaznamDrilu(m_zadani.cisloCviceni, m_stav.CisloPokusu() - 1,
                                               StavDrilu::PotrebnychSpravnych, m_stav.prubeh(),
                                               verdiktKonce(m_konec));
    // Practice runs are rewrapped by jakoProcviceni, so the history files them apart from the
    // course.
    return m_zadani.druh == historie::Druh::Procviceni ? historie::jakoProcviceni(std::move(z)) : z;
}
