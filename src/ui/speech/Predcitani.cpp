// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/speech/Predcitani.h"

#include "core/profile/Profil.h"
#include "ui/platform/HlaseniChyb.h"
#include "ui/speech/Hlas.h"

// Only references are kept, so interakce, uzivatel and hlas must all outlive this object.
Predcitani::Predcitani(Interakce& interakce, const StavUzivatele& uzivatel, Hlas& hlas)
    : m_interakce(interakce), m_uzivatel(uzivatel), m_hlas(hlas)
{
}

bool Predcitani::dostupne() const
{
    return m_hlas.dostupny();
}

QString Predcitani::coNainstalovat()
{
    return QStringLiteral("Předčítání potřebuje hlasový výstup. Nainstalujte balíčky "
                          "qt6-speech-speechd-plugin a speech-dispatcher-espeak-ng.");
}

profily::NastaveniPredcitani Predcitani::nastaveni() const
{
    // With no learner chosen there is no profile to read, so default-constructed settings are
    // returned.
    if (!m_uzivatel.jeZvolen())
        return {};
    return profily::nactiPredcitani(m_uzivatel.SouborUzivatele());
}

bool Predcitani::uloz(QWidget* okno, const profily::NastaveniPredcitani& nastaveni)
{
    bool zapsano = false;
    // zapsano becomes true only if zapisPredcitani returns normally. A write that throws skips the
    // assignment, and the method returns false.
    provedPrikaz(m_interakce, okno, [&] {
        profily::zapisPredcitani(m_uzivatel.SouborUzivatele(), nastaveni);
        zapsano = true;
    });
    return zapsano;
}

bool Predcitani::mluvit() const
{
    // Reads the profile on every call; the engine is asked about only when the learner has speech
    // turned on.
    return nastaveni().zapnuto && dostupne();
}
