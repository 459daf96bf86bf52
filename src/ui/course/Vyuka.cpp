// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/course/Vyuka.h"

#include "core/profile/Profil.h"
#include "core/run/CviceniKurzu.h"
#include "ui/course/UCvicInfo.h"
#include "ui/platform/Interakce.h"
#include "ui/speech/Predcitani.h"
#include "ui/typing/NapovedaKlaves.h"
#include "ui/typing/SpusteniBehu.h"

Vyuka::Vyuka(QWidget* hlavniOkno, Interakce& interakce, StavUzivatele& uzivatel,
             std::uint8_t& TypCviceni, ZmenaCisla ZmenCisloCviceni, NapovedaKlaves* napoveda)
    : m_hlavniOkno(hlavniOkno), m_interakce(interakce), m_uzivatel(uzivatel),
      m_TypCviceni(TypCviceni), m_ZmenCisloCviceni(std::move(ZmenCisloCviceni)),
      m_napoveda(napoveda)
{
}

// Runs until a step says Konec. Each round picks its exercise afresh from the profile's number, so
// after a pass the next round starts from the number just written. A throw from m_ZmenCisloCviceni
// leaves both the loop and the method.
void Vyuka::BtnLekceClick()
{
    for (;;) {
        const std::int32_t cislo = vyuka::spousteneCviceni(m_uzivatel.CisloCviceni);
        switch (probehniCviceni(cislo)) {
        case vyuka::Krok::Postup:
            // The number must be written before the next round reads CisloCviceni. For example,
            // passing exercise 12 stores 13, and the next round prepares 13.
            m_ZmenCisloCviceni(cislo + 1);
            break;
        // Nothing is changed, so the next round prepares the same exercise again.
        case vyuka::Krok::Opakovani:
            break;
        case vyuka::Krok::Konec:
            return;
        }
    }
}

vyuka::Krok Vyuka::probehniCviceni(std::int32_t cislo)
{
    const vyuka::PripraveneCviceni cviceni =
        vyuka::pripravCviceni(cislo, m_uzivatel.SouborUzivatele());
    // When preparation yields a message instead of an exercise, it is shown over the main window,
    // as an error box or a plain message, and the run always ends.
    if (const auto* zprava = std::get_if<vyuka::Zprava>(&cviceni.obsah)) {
        if (zprava->chyba)
            m_interakce.chyba(m_hlavniOkno, zprava->text);
        else
            m_interakce.zprava(m_hlavniOkno, zprava->text);
        return vyuka::Krok::Konec;
    }
    // The type is stored before the exercise runs, and dalsiKrok then chooses the next step from
    // that type together with how the run ended.
    m_TypCviceni = cviceni.TypCviceni;
    return vyuka::dalsiKrok(m_TypCviceni, spust(cviceni));
}

KonecBehu Vyuka::spust(const vyuka::PripraveneCviceni& cviceni)
{
    if (const auto* stranka = std::get_if<vyuka::InformacniStranka>(&cviceni.obsah))
        return spustInformacniStranku(*stranka);
    if (const auto* dril = std::get_if<ZadaniDrilu>(&cviceni.obsah))
        return spusteniBehu::dril(*dril, m_interakce, m_uzivatel, m_hlavniOkno, m_napoveda);
    if (const auto* opis = std::get_if<ZadaniOpisu>(&cviceni.obsah))
        return spusteniBehu::opis(*opis, m_interakce, m_uzivatel, m_hlavniOkno, m_napoveda);
    // A type of 6 or above is no exercise: the run ends without a word.
    return KonecBehu::Ukonceno;
}

KonecBehu Vyuka::spustInformacniStranku(const vyuka::InformacniStranka& stranka)
{
    TFormCvicInfo okno(m_hlavniOkno);
    okno.nastavText(stranka.text);
    okno.setWindowTitle(stranka.titulek);
    if (Predcitani* predcitani = m_napoveda ? m_napoveda->predcitani() : nullptr;
        predcitani && predcitani->mluvit())
        okno.predcitej(predcitani->hlas());
    okno.exec();
    return okno.konec();
}
