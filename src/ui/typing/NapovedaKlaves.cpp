// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/typing/NapovedaKlaves.h"

#include "core/profile/Profil.h"
#include "ui/platform/HlaseniChyb.h"
#include "ui/platform/Interakce.h"

#include <QKeyEvent>

NapovedaKlaves::NapovedaKlaves(Interakce& interakce, const StavUzivatele& uzivatel)
    : m_interakce(interakce), m_uzivatel(uzivatel)
{
}

// The profile file is read on every call, so a choice written by prepni from any window is seen at
// once.
bool NapovedaKlaves::zapnuta() const
{
    return profily::nactiKlavesniciPriPsani(m_uzivatel.SouborUzivatele());
}

bool NapovedaKlaves::prepni(QWidget* okno, bool zapnuta)
{
    // zapsano turns true only after zapisKlavesniciPriPsani returns inside the command; if the
    // write does not complete, the caller gets false.
    bool zapsano = false;
    provedPrikaz(m_interakce, okno, [&] {
        profily::zapisKlavesniciPriPsani(m_uzivatel.SouborUzivatele(), zapnuta);
        zapsano = true;
    });
    return zapsano;
}

void NapovedaKlaves::zkontrolujRozlozeni(QWidget* okno, const QKeyEvent& udalost)
{
    // Shortcuts and menu keys say nothing about what the layout types.
    if (udalost.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return;
    // The scan code, the produced text and the Shift state go to the recognizer; only a true
    // answer shows the message.
    if (m_rozpoznani.klavesa(udalost.nativeScanCode(), udalost.text(),
                             udalost.modifiers().testFlag(Qt::ShiftModifier)))
        m_interakce.zprava(okno, klavesnice::zpravaOCizimRozlozeni());
}
