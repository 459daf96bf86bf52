// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/history/ZaznamHistorie.h"
#include "core/tester/StavTesteru.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// The free test as a run: the rules' state, where its text came from, and what each
// finished run leaves, the verdict and the record the learner's history keeps.
class BehTestu {
public:
    BehTestu(PovrchPsani& povrch, ReakceTesteru& reakce);

    StavTesteru& stav() { return m_stav; }
    const StavTesteru& stav() const { return m_stav; }

    // The name the history gives the test: "Ukázkový text", or the file's name.
    const QString& zdroj() const { return m_zdroj; }
    void nastavZdroj(const QString& zdroj) { m_zdroj = zdroj; }

    struct Konec {
        VysledekTestu vysledek;
        historie::Zaznam zaznam;
    };
    // Ends the run at its last character.
    Konec vyhodnot();

private:
    StavTesteru m_stav;
    QString m_zdroj = QStringLiteral("Ukázkový text");
};
