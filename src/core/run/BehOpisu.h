// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/history/ZaznamHistorie.h"
#include "core/run/KonecBehu.h"
#include "core/run/ZapisVysledku.h"
#include "core/typing/StavOpisu.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

// What a copy exercise is to run, prepared before its window opens.
struct ZadaniOpisu {
    ParametryOpisu parametry;
    QByteArray text; // Windows-1250; a space is a space, and "_" is an underscore
    SadaBarev barvy;
    QString titulek; // the window's caption
    // How the history files it: a course exercise by its number, or practice.
    historie::Druh druh = historie::Druh::Kurz;
    std::int32_t cisloCviceni = 0;
};

// One run of a copy exercise: it owns the rules' state from the moment the window gives
// it a surface, takes the learner's restart or early end, judges the run and gives the
// record the history keeps of it.
class BehOpisu {
public:
    explicit BehOpisu(ZadaniOpisu zadani);
    BehOpisu(const BehOpisu&) = delete;
    BehOpisu& operator=(const BehOpisu&) = delete;

    const ZadaniOpisu& zadani() const { return m_zadani; }

    // The window's surface and hooks; called once, before the first key.
    StavOpisu& pripoj(PovrchPsani& povrch, ReakcePsani& reakce);
    StavOpisu& stav() { return *m_stav; }
    const StavOpisu& stav() const { return *m_stav; }

    // The rules' verdict: Splneno or Nesplneno.
    VysledekOpisu vyhodnot();
    void restartuj();
    // Ends a run that has no end yet (the close box, Ctrl+U).
    void ukonci();
    KonecBehu konec() const { return m_konec; }

    // The history's record of the run; nothing when not a key was typed.
    std::optional<historie::Zaznam> zaznam() const;
    // Where the record goes: the history of the profile at `souborProfilu`.
    void zapisujDo(const QString& souborProfilu) { m_zapis.nastavProfil(souborProfilu); }
    // Files the record once (historie::ZapisBehu): the Czech message when it could not.
    QString zapisZaznam() { return m_zapis.zapis(zaznam()); }

private:
    void skonci(KonecBehu konec);

    ZadaniOpisu m_zadani;
    std::optional<StavOpisu> m_stav;
    KonecBehu m_konec = KonecBehu::Probiha;
    historie::ZapisBehu m_zapis;
};
