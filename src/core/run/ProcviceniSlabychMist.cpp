// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/run/ProcviceniSlabychMist.h"

#include "core/course/Osnovy.h"
#include "core/history/SlabaMista.h"
#include "core/history/SouborHistorie.h"
#include "core/history/StatistikaHistorie.h"
#include "core/platform/Cp1250.h"
#include "core/profile/Profil.h"

#include <QStringList>

namespace procviceni {
namespace {

// The copy exercise of words asks for no speed: a few slips are allowed.
constexpr std::uint16_t PovolenychChyb = 3;

// Each byte is a Windows-1250 character turned to Unicode and named, the names joined by ", ": two
// weak characters give "first, second".
QString seznamZnaku(const QByteArray& znaky)
{
    QStringList nazvy;
    for (char bajt : znaky)
        nazvy.append(
            historie::nazevZnaku(cp1250::znak(static_cast<unsigned char>(bajt)).unicode()));
    return nazvy.join(QStringLiteral(", "));
}

QString otazka(historie::SlabaMista::Stav stav)
{
    // The reason depends on why none were chosen: too little history, with the least count of
    // characters needed, or no character mistaken repeatedly.
    const QString duvod =
        stav == historie::SlabaMista::Stav::MaloHistorie
            ? QStringLiteral("Výsledků je zatím málo na to, aby se daly poznat slabá místa: "
                             "v posledních cvičeních a testech je třeba napsat aspoň %1 znaků.")
                  .arg(historie::NejmeneZnaku)
            : QStringLiteral("V posledních výsledcích nejsou žádná slabá místa: žádný znak "
                             "se nepletl opakovaně.");
    // A blank line parts the reason from the question, which offers the course's current exercise
    // instead.
    return duvod + QStringLiteral("\r\n\r\nChcete místo toho pokračovat aktuálním cvičením kurzu?");
}

} // namespace

PripravenyDril pripravDril(const QString& souborProfilu)
{
    // Only the most recent NedavnychVysledku records count.
    const historie::NactenaHistorie h =
        historie::nacti(historie::cestaHistorie(souborProfilu), historie::NedavnychVysledku);
    const historie::SlabaMista slaba = historie::zvolSlabaMista(h.zaznamy);
    // Any state but Zvolena gives the question and no drill.
    if (slaba.stav != historie::SlabaMista::Stav::Zvolena)
        return {otazka(slaba.stav), std::nullopt};
    // No message and a practice drill of the weak characters, its caption naming them; its number
    // 0 since it belongs to no course exercise.
    return {{},
            ZadaniDrilu{slaba.znaky,
                        QStringLiteral("Procvičení slabých míst: %1").arg(seznamZnaku(slaba.znaky)),
                        historie::Druh::Procviceni, 0}};
}

std::optional<ZadaniOpisu> opisPoDrilu(const ZadaniDrilu& dril, KonecBehu konec,
                                       const QString& souborProfilu)
{
    // The copy exercise follows only a passed drill; one ended early or otherwise gives nothing.
    if (konec != KonecBehu::Splneno)
        return std::nullopt;
    // The words come from all copy texts of the whole course, chosen by the drill's characters;
    // when none fit, no copy exercise follows.
    const QByteArray slova =
        historie::textZeSlov(historie::textyOpisuKurzu(osnovy::nactiCelyKurz()), dril.znaky);
    if (slova.isEmpty())
        return std::nullopt;
    ParametryOpisu parametry;
    // A plain copy exercise allowing PovolenychChyb errors, under the drill's caption and filed as
    // practice with number 0.
    parametry.TypCviceni = osnovy::Opis;
    parametry.Kriterium = PovolenychChyb;
    return ZadaniOpisu{parametry,
                       slova,
                       profily::nactiBarvy(souborProfilu),
                       dril.titulek,
                       historie::Druh::Procviceni,
                       0};
}

} // namespace procviceni
