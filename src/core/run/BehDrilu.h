// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/history/ZaznamHistorie.h"
#include "core/run/KonecBehu.h"
#include "core/run/ZapisVysledku.h"
#include "core/typing/StavDrilu.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

// What a character drill is to run, prepared before its window opens.
struct ZadaniDrilu {
    QByteArray znaky; // Windows-1250; a space stands for the space bar, "_" for itself
    QString titulek;  // the window's caption
    historie::Druh druh = historie::Druh::Kurz;
    std::int32_t cisloCviceni = 0;
    // The drill's pace: each character gets this many times its usual time.
    int nasobekCasu = 1;
};

// One run of a character drill: the rules' state, passed at the fourteenth right in a
// row or ended early by the learner, and the record the history keeps of it.
class BehDrilu {
public:
    explicit BehDrilu(ZadaniDrilu zadani,
                      StavDrilu::ZdrojNahody nahoda = StavDrilu::nahodaSeminkemZHodin());
    BehDrilu(const BehDrilu&) = delete;
    BehDrilu& operator=(const BehDrilu&) = delete;

    const ZadaniDrilu& zadani() const { return m_zadani; }
    const StavDrilu& stav() const { return m_stav; }

    // Shows the first character; false when the set holds none, and nothing can be drilled.
    bool zacni();
    StavDrilu::Udalost stisk(int znak) { return zaznamenej(m_stav.stisk(znak)); }
    StavDrilu::Udalost tik() { return zaznamenej(m_stav.tik()); }
    void konecPauzy() { m_stav.konecPauzy(); }
    // Ends a drill that has not been passed (Ctrl+K, the close box).
    void ukonci();
    KonecBehu konec() const { return m_konec; }

    // The history's record of the run; nothing when not a character was shown.
    std::optional<historie::Zaznam> zaznam() const;
    // Where the record goes: the history of the profile at `souborProfilu`.
    void zapisujDo(const QString& souborProfilu) { m_zapis.nastavProfil(souborProfilu); }
    // Files the record once (historie::ZapisBehu): the Czech message when it could not.
    QString zapisZaznam() { return m_zapis.zapis(zaznam()); }

private:
    StavDrilu::Udalost zaznamenej(StavDrilu::Udalost udalost);

    ZadaniDrilu m_zadani;
    StavDrilu m_stav;
    KonecBehu m_konec = KonecBehu::Probiha;
    historie::ZapisBehu m_zapis;
};
