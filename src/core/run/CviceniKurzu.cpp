// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/run/CviceniKurzu.h"

#include "core/course/Osnovy.h"
#include "core/platform/ChybaSouboru.h"
#include "core/profile/Profil.h"
#include "core/run/PrubehVyuky.h"

#include <optional>

namespace vyuka {

PripraveneCviceni pripravCviceni(std::int32_t cislo, const QString& souborProfilu)
{
    if (!osnovy::existujeSoubor())
        return {0, Zprava{QStringLiteral("Soubor Osnovy.dat nelze nalézt."), true}};
    std::optional<osnovy::Cviceni> cviceni;
    // Only reading the course is caught here; nactiBarvy below reads the profile outside this try,
    // so its ChybaSouboru reaches the caller.
    try {
        cviceni = osnovy::nactiCviceni(cislo);
    } catch (const ChybaSouboru&) {
        return {0, Zprava{QStringLiteral("Chyba při práci se souborem Osnovy.dat."), true}};
    }
    // No record for this number means the course is done: a plain message, not an error box.
    if (!cviceni)
        return {0, Zprava{QStringLiteral("Všechna cvičení jste již úspěšně dokončil."), false}};

    const std::uint8_t typ = cviceni->TypCviceni;
    const QString titulek = QStringLiteral("Cvičení %1").arg(cislo);
    // Types are tried in this order; whatever none of them takes becomes ZadneCviceni, and the run
    // ends silently.
    if (typ == osnovy::InformacniStranka)
        return {typ, InformacniStranka{cviceni->TextCviceni, titulek}};
    if (typ == osnovy::DrilZnaku)
        return {typ, ZadaniDrilu{cviceni->TextCviceni, titulek, historie::Druh::Kurz, cislo}};
    if (osnovy::jeOpis(typ))
        return {typ, ZadaniOpisu{parametryOpisu(*cviceni), cviceni->TextCviceni,
                                 profily::nactiBarvy(souborProfilu), titulek, historie::Druh::Kurz,
                                 cislo}};
    return {typ, ZadneCviceni{}};
}

bool PozadavekCviceni::naRychlost() const
{
    return osnovy::maPenalizaci(typ);
}

std::optional<PozadavekCviceni> pozadavekCviceni(std::int32_t cislo)
{
    const std::int32_t spousteno = spousteneCviceni(cislo);
    // Unlike pripravCviceni, any ChybaSouboru here, from either course call, just means no
    // requirement, with no message.
    try {
        if (!osnovy::existujeSoubor())
            return std::nullopt;
        // The record read is that of spousteno, and that number, not `cislo`, is what the result
        // carries.
        const std::optional<osnovy::Cviceni> c = osnovy::nactiCviceni(spousteno);
        if (!c || !osnovy::jeOpis(c->TypCviceni))
            return std::nullopt;
        return PozadavekCviceni{spousteno, c->TypCviceni, static_cast<std::uint16_t>(c->Kriterium)};
    } catch (const ChybaSouboru&) {
        return std::nullopt;
    }
}

} // namespace vyuka
