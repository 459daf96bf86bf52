// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/course/PrubehVyuky.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class Interakce;
class NapovedaKlaves;
class QWidget;
class StavUzivatele;
class TFormCvicOpis;
namespace osnovy {
struct Cviceni;
}
namespace historie {
struct Zaznam;
}

// The lesson runner behind "Výuka" (F2): it runs the current user's exercise from
// "Osnovy.dat" in the window of its type and goes on as vyuka::dalsiKrok says. The
// course file is read anew for every exercise and is closed before its window shows.
class Vyuka {
public:
    // Writes the new exercise number into the profile and the main window; throws
    // ChybaSouboru when it cannot.
    using ZmenaCisla = std::function<void(std::int32_t)>;

    // The exercises show the keyboard under their text when given `napoveda`.
    Vyuka(QWidget* hlavniOkno, Interakce& interakce, StavUzivatele& uzivatel,
          std::uint8_t& TypCviceni, ZmenaCisla ZmenCisloCviceni,
          NapovedaKlaves* napoveda = nullptr);

    // One run, exercise after exercise. A profile that cannot be written on a pass ends
    // the run with the ChybaSouboru of ZmenCisloCviceni, for the general error report.
    void BtnLekceClick();

private:
    vyuka::Krok probehniCviceni(std::int32_t cislo);
    int spustInformacniStranku(const osnovy::Cviceni& cviceni, const QString& titulek);
    int spustDrilZnaku(const osnovy::Cviceni& cviceni, const QString& titulek);
    int spustOpis(const osnovy::Cviceni& cviceni, const QString& titulek);
    void NactiBarvyDoCviceni(TFormCvicOpis& okno);
    void zapisDoHistorie(const std::optional<historie::Zaznam>& zaznam);

    QWidget* m_hlavniOkno;
    Interakce& m_interakce;
    StavUzivatele& m_uzivatel;
    std::uint8_t& m_TypCviceni;
    ZmenaCisla m_ZmenCisloCviceni;
    NapovedaKlaves* m_napoveda;
};
