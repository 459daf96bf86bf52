#include "ui/course/Vyuka.h"

#include "core/course/Osnovy.h"
#include "ui/course/UCvicInfo.h"
#include "core/platform/ChybaSouboru.h"
#include "ui/platform/Interakce.h"
#include "ui/platform/ModalniVysledek.h"
#include "core/profile/Profil.h"
#include "ui/typing/UCvicOpis.h"
#include "ui/typing/UCvicPismen.h"
#include "ui/statistics/ZapisVysledku.h"

#include <algorithm>

Vyuka::Vyuka(QWidget* hlavniOkno, Interakce& interakce, StavUzivatele& uzivatel,
             std::uint8_t& TypCviceni, ZmenaCisla ZmenCisloCviceni)
    : m_hlavniOkno(hlavniOkno), m_interakce(interakce), m_uzivatel(uzivatel),
      m_TypCviceni(TypCviceni), m_ZmenCisloCviceni(std::move(ZmenCisloCviceni))
{
}

void Vyuka::BtnLekceClick()
{
    for (;;) {
        const std::int32_t cislo = std::max(m_uzivatel.CisloCviceni, 1);
        switch (probehniCviceni(cislo)) {
        case Vysledek::Postup:
            m_ZmenCisloCviceni(cislo + 1);
            break;
        case Vysledek::Opakovani:
            break;
        case Vysledek::Konec:
            return;
        }
    }
}

Vyuka::Vysledek Vyuka::probehniCviceni(std::int32_t cislo)
{
    if (!osnovy::existujeSoubor()) {
        m_interakce.chyba(m_hlavniOkno, QStringLiteral("Soubor Osnovy.dat nelze nalézt."));
        return Vysledek::Konec;
    }
    std::optional<osnovy::Cviceni> cviceni;
    try {
        cviceni = osnovy::nactiCviceni(cislo);
    } catch (const ChybaSouboru&) {
        m_interakce.chyba(m_hlavniOkno, QStringLiteral("Chyba při práci se souborem Osnovy.dat."));
        return Vysledek::Konec;
    }
    if (!cviceni) {
        m_interakce.zprava(m_hlavniOkno,
                           QStringLiteral("Všechny cvičení jste již úspěšně dokončil."));
        return Vysledek::Konec;
    }

    m_TypCviceni = cviceni->TypCviceni;
    const QString titulek = QStringLiteral("Cvičení %1").arg(cislo);
    if (m_TypCviceni == osnovy::InformacniStranka)
        return spustInformacniStranku(*cviceni, titulek) == modalni::OK ? Vysledek::Postup
                                                                        : Vysledek::Konec;
    if (m_TypCviceni == osnovy::DrilZnaku)
        return spustDrilZnaku(*cviceni, titulek) == modalni::OK ? Vysledek::Postup
                                                                : Vysledek::Konec;
    if (osnovy::jeOpis(m_TypCviceni)) {
        switch (spustOpis(*cviceni, titulek)) {
        case modalni::OK:
            return Vysledek::Postup;
        case modalni::Ne:
            return Vysledek::Opakovani;
        default:
            return Vysledek::Konec;
        }
    }
    // A type of 6 or above is no exercise: the run ends without a word.
    return Vysledek::Konec;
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
    okno.ZnakyCviceni = cviceni.TextCviceni;
    okno.setWindowTitle(titulek);
    const int vysledek = okno.exec();
    zapisDoHistorie(zapisVysledku::zDrilu(okno, std::max(m_uzivatel.CisloCviceni, 1), vysledek));
    return vysledek;
}

int Vyuka::spustOpis(const osnovy::Cviceni& cviceni, const QString& titulek)
{
    TFormCvicOpis okno(m_interakce, m_TypCviceni, m_hlavniOkno);
    NactiBarvyDoCviceni(okno);
    // The window keeps each parameter in 16 bits: the low half of the file's field.
    if (osnovy::maCasovyLimit(m_TypCviceni))
        okno.CasovyLimit = static_cast<std::uint16_t>(cviceni.CasovyLimit);
    okno.Kriterium = static_cast<std::uint16_t>(cviceni.Kriterium);
    if (osnovy::maPenalizaci(m_TypCviceni))
        okno.UhozuZaChybu = static_cast<std::uint16_t>(cviceni.UhozuZaChybu);
    QByteArray text = cviceni.TextCviceni;
    okno.nastavText(text.replace(' ', '_'));
    okno.setWindowTitle(titulek);
    const int vysledek = okno.exec();
    zapisDoHistorie(zapisVysledku::zOpisu(okno, m_TypCviceni, std::max(m_uzivatel.CisloCviceni, 1), vysledek));
    return vysledek;
}

void Vyuka::zapisDoHistorie(const std::optional<historie::Zaznam>& zaznam)
{
    if (zaznam)
        zapisVysledku::zapis(m_uzivatel, *zaznam);
}

void Vyuka::NactiBarvyDoCviceni(TFormCvicOpis& okno)
{
    okno.nastavBarvy(profily::nactiBarvy(m_uzivatel.SouborUzivatele()));
}
