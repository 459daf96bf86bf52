// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/run/ZapisVysledku.h"

#include "core/history/SouborHistorie.h"
#include "core/platform/ChybaSouboru.h"

namespace historie {

QString zapisVysledek(const QString& souborProfilu, const std::optional<Zaznam>& zaznam)
{
    const QString cesta = cestaHistorie(souborProfilu);
    // With no record, or a profile path that yields no history path, nothing is written and
    // nothing is reported.
    if (!zaznam || cesta.isEmpty())
        return {};
    try {
        pridej(cesta, *zaznam);
    } catch (const ChybaSouboru& chyba) {
        return QStringLiteral("Výsledek se nepodařilo zapsat do historie výsledků. %1")
            .arg(chyba.text());
    }
    return {};
}

QString ZapisBehu::zapis(const std::optional<Zaznam>& zaznam)
{
    if (m_zapsano)
        return {};
    // Set before writing, so a failed write is not tried again on a later call either.
    m_zapsano = true;
    return zapisVysledek(m_profil, zaznam);
}

} // namespace historie
