// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/run/PrubehVyuky.h"

#include <cstdint>
#include <functional>

class Interakce;
class NapovedaKlaves;
class QWidget;
class StavUzivatele;
namespace vyuka {
struct InformacniStranka;
struct PripraveneCviceni;
} // namespace vyuka

// The lesson runner behind "Výuka" (F2): it runs the current user's exercise, as
// vyuka::pripravCviceni prepares it, in the window of its type, files the run's record and
// goes on as vyuka::dalsiKrok says. The course is read anew for every exercise and is
// closed before its window shows.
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
    KonecBehu spust(const vyuka::PripraveneCviceni& cviceni);
    KonecBehu spustInformacniStranku(const vyuka::InformacniStranka& stranka);

    QWidget* m_hlavniOkno;
    Interakce& m_interakce;
    StavUzivatele& m_uzivatel;
    std::uint8_t& m_TypCviceni;
    ZmenaCisla m_ZmenCisloCviceni;
    NapovedaKlaves* m_napoveda;
};
