// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/course/Vyuka.h"

#include "core/course/Osnovy.h"
#include "core/platform/ChybaSouboru.h"
#include "core/profile/Profil.h"
#include "core/typing/ParametryOpisu.h"
#include "core/typing/TextKOpsani.h"
#include "ui/course/UCvicInfo.h"
#include "ui/platform/Interakce.h"
#include "ui/platform/ModalniVysledek.h"
#include "ui/typing/NapovedaKlaves.h"
#include "ui/typing/UCvicOpis.h"
#include "ui/typing/UCvicPismen.h"
#include "ui/statistics/ZapisVysledku.h"

namespace {

vyuka::KonecCviceni konecCviceni(int modalniVysledek)
{
    switch (modalniVysledek) {
    case modalni::OK:
        return vyuka::KonecCviceni::Splneno;
    case modalni::Ne:
        return vyuka::KonecCviceni::Nesplneno;
    default:
        return vyuka::KonecCviceni::Ukonceno;
    }
}

} // namespace

Vyuka::Vyuka(QWidget* hlavniOkno, Interakce& interakce, StavUzivatele& uzivatel,
             std::uint8_t& TypCviceni, ZmenaCisla ZmenCisloCviceni, NapovedaKlaves* napoveda)
    : m_hlavniOkno(hlavniOkno), m_interakce(interakce), m_uzivatel(uzivatel),
      m_TypCviceni(TypCviceni), m_ZmenCisloCviceni(std::move(ZmenCisloCviceni)),
      m_napoveda(napoveda)
{
}

void Vyuka::BtnLekceClick()
{
    for (;;) {
        const std::int32_t cislo = vyuka::spousteneCviceni(m_uzivatel.CisloCviceni);
        switch (probehniCviceni(cislo)) {
        case vyuka::Krok::Postup:
            m_ZmenCisloCviceni(cislo + 1);
            break;
        case vyuka::Krok::Opakovani:
            break;
        case vyuka::Krok::Konec:
            return;
        }
    }
}

vyuka::Krok Vyuka::probehniCviceni(std::int32_t cislo)
{
    if (!osnovy::existujeSoubor()) {
        m_interakce.chyba(m_hlavniOkno, QStringLiteral("Soubor Osnovy.dat nelze nalézt."));
        return vyuka::Krok::Konec;
    }
    std::optional<osnovy::Cviceni> cviceni;
    try {
        cviceni = osnovy::nactiCviceni(cislo);
    } catch (const ChybaSouboru&) {
        m_interakce.chyba(m_hlavniOkno, QStringLiteral("Chyba při práci se souborem Osnovy.dat."));
        return vyuka::Krok::Konec;
    }
    if (!cviceni) {
        m_interakce.zprava(m_hlavniOkno,
                           QStringLiteral("Všechny cvičení jste již úspěšně dokončil."));
        return vyuka::Krok::Konec;
    }

    m_TypCviceni = cviceni->TypCviceni;
    const QString titulek = QStringLiteral("Cvičení %1").arg(cislo);
    int vysledek;
    if (m_TypCviceni == osnovy::InformacniStranka)
        vysledek = spustInformacniStranku(*cviceni, titulek);
    else if (m_TypCviceni == osnovy::DrilZnaku)
        vysledek = spustDrilZnaku(*cviceni, titulek);
    else if (osnovy::jeOpis(m_TypCviceni))
        vysledek = spustOpis(*cviceni, titulek);
    else
        return vyuka::Krok::Konec; // a type of 6 or above is no exercise: the run ends without a
                                   // word
    return vyuka::dalsiKrok(m_TypCviceni, konecCviceni(vysledek));
}

int Vyuka::spustInformacniStranku(const osnovy::Cviceni& cviceni, const QString& titulek)
{
    TFormCvicInfo okno(m_hlavniOkno);
    okno.nastavText(cviceni.TextCviceni);
    okno.setWindowTitle(titulek);
    return okno.exec();
}

int Vyuka::spustDrilZnaku(const osnovy::Cviceni& cviceni, const QString& titulek)
{
    TFormCvicPismen okno(m_interakce, m_hlavniOkno);
    if (m_napoveda)
        okno.pripojNapovedu(*m_napoveda);
    okno.ZnakyCviceni = cviceni.TextCviceni;
    okno.setWindowTitle(titulek);
    const int vysledek = okno.exec();
    zapisDoHistorie(zapisVysledku::zDrilu(okno, std::max(m_uzivatel.CisloCviceni, 1), vysledek));
    return vysledek;
}

int Vyuka::spustOpis(const osnovy::Cviceni& cviceni, const QString& titulek)
{
    TFormCvicOpis okno(m_interakce, m_hlavniOkno);
    if (m_napoveda)
        okno.pripojNapovedu(*m_napoveda);
    NactiBarvyDoCviceni(okno);
    okno.nastavParametry(parametryOpisu(cviceni));
    QByteArray text = cviceni.TextCviceni;
    UpravMezery(text);
    okno.nastavText(text);
    okno.setWindowTitle(titulek);
    const int vysledek = okno.exec();
    zapisDoHistorie(zapisVysledku::zOpisu(okno, std::max(m_uzivatel.CisloCviceni, 1), vysledek));
    return vysledek;
}

void Vyuka::zapisDoHistorie(const std::optional<historie::Zaznam>& zaznam)
{
    if (zaznam)
        zapisVysledku::zapis(m_interakce, m_hlavniOkno, m_uzivatel, *zaznam);
}

void Vyuka::NactiBarvyDoCviceni(TFormCvicOpis& okno)
{
    okno.nastavBarvy(profily::nactiBarvy(m_uzivatel.SouborUzivatele()));
}
