// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/history/ZaznamHistorie.h"

#include <QString>

#include <optional>

// Each finished exercise or test goes into the learner's history, beside the profile.
namespace historie {

// Appends `zaznam` to the history of the profile at `souborProfilu`. Returns the Czech
// message for the learner when it could not be written, the system's reason in it; empty
// when it was (or when that path is no profile's, and there is no history to keep).
// Writing it never stands in the way of practice: the caller tells and goes on.
QString zapisVysledek(const QString& souborProfilu, const std::optional<Zaznam>& zaznam);

// A run's record, filed once however often asked: at the verdict, so that the result
// dialog can say when it could not be written, and after the window for a run that had
// no verdict. Nowhere until given a profile.
class ZapisBehu {
public:
    void nastavProfil(const QString& souborProfilu) { m_profil = souborProfilu; }
    // As zapisVysledek the first time; empty every time after.
    QString zapis(const std::optional<Zaznam>& zaznam);

private:
    QString m_profil;
    bool m_zapsano = false;
};

} // namespace historie
