// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/statistics/ProcviceniSlabychMist.h"

#include "core/course/Osnovy.h"
#include "core/course/UmisteniKurzu.h"
#include "core/history/NovyZaznam.h"
#include "core/history/SlabaMista.h"
#include "core/history/SouborHistorie.h"
#include "core/history/StatistikaHistorie.h"
#include "core/platform/ChybaSouboru.h"
#include "core/platform/Cp1250.h"
#include "core/platform/Soubory.h"
#include "core/profile/Profil.h"
#include "core/typing/ParametryOpisu.h"
#include "ui/platform/Interakce.h"
#include "ui/platform/ModalniVysledek.h"
#include "ui/statistics/ZapisVysledku.h"
#include "ui/typing/UCvicOpis.h"
#include "ui/typing/UCvicPismen.h"

namespace {

// The copy exercise of words asks for no speed: a few slips are allowed.
constexpr std::uint16_t PovolenychChyb = 3;

// Names each byte of the drill's characters for the window title. Each byte is read as a CP1250
// character, and its Unicode code point goes to nazevZnaku. The names are joined with ", ", so an
// empty array gives an empty string.
QString seznamZnaku(const QByteArray& znaky)
{
    QStringList nazvy;
    for (char bajt : znaky)
        nazvy.append(
            historie::nazevZnaku(cp1250::znak(static_cast<unsigned char>(bajt)).unicode()));
    return nazvy.join(QStringLiteral(", "));
}

// Writes a record only when a result exists. An empty optional writes nothing; otherwise
// jakoProcviceni marks the record as practice before zapisVysledku::zapis stores it.
void zapisProcviceni(Interakce& interakce, QWidget* rodic, const StavUzivatele& uzivatel,
                     std::optional<historie::Zaznam> zaznam)
{
    if (zaznam)
        zapisVysledku::zapis(interakce, rodic, uzivatel,
                             historie::jakoProcviceni(std::move(*zaznam)));
}

// The course file is read as raw bytes. A missing file gives an empty array through value_or, and
// a ChybaSouboru gives the same, so the caller cannot tell the two apart.
QByteArray textyKurzu()
{
    try {
        return soubory::nactiExistujici(osnovy::cestaKurzu()).value_or(QByteArray());
    } catch (const ChybaSouboru&) {
        return {}; // the drill goes on without words
    }
}

} // namespace

void procvicSlabaMista(Interakce& interakce, const StavUzivatele& uzivatel, QWidget* rodic,
                       const std::function<void()>& spustVyuku)
{
    // Only the recent results (historie::NedavnychVysledku of them) of the current user are
    // loaded, and the weak characters are chosen from them alone.
    const historie::NactenaHistorie h = historie::nacti(
        historie::cestaHistorie(uzivatel.SouborUzivatele()), historie::NedavnychVysledku);
    const historie::SlabaMista slaba = historie::zvolSlabaMista(h.zaznamy);
    // There are two ways to stop here: too few characters typed lately (fewer than NejmeneZnaku),
    // or no character mistaken repeatedly. Either way nothing is practised, and spustVyuku runs
    // only if the user confirms.
    if (slaba.stav != historie::SlabaMista::Stav::Zvolena) {
        const QString duvod =
            slaba.stav == historie::SlabaMista::Stav::MaloHistorie
                ? QStringLiteral("Výsledků je zatím málo na to, aby se daly poznat slabá místa: "
                                 "v posledních cvičeních a testech je třeba napsat aspoň %1 znaků.")
                      .arg(historie::NejmeneZnaku)
                : QStringLiteral("V posledních výsledcích nejsou žádná slabá místa: žádný znak "
                                 "se nepletl opakovaně.");
        if (interakce.potvrzeni(rodic,
                                duvod + QStringLiteral("\r\n\r\nChcete místo toho "
                                                       "pokračovat aktuálním cvičením kurzu?")))
            spustVyuku();
        return;
    }
    const QString titulek =
        QStringLiteral("Procvičení slabých míst: %1").arg(seznamZnaku(slaba.znaky));

    TFormCvicPismen dril(interakce, rodic);
    dril.ZnakyCviceni = slaba.znaky;
    dril.setWindowTitle(titulek);
    // The drill's result is handed to zDrilu whatever the dialog returned; zDrilu decides whether
    // there is a record to write.
    const int vysledekDrilu = dril.exec();
    zapisProcviceni(interakce, rodic, uzivatel, zapisVysledku::zDrilu(dril, 0, vysledekDrilu));
    // The word exercise follows only a drill that ended with modalni::OK.
    if (vysledekDrilu != modalni::OK)
        return;

    // The words come from the course's copy-exercise texts, filtered by the weak characters. With
    // no course file, or no fitting words, slova is empty and the practice ends after the drill.
    QByteArray slova = historie::textZeSlov(historie::textyOpisuKurzu(textyKurzu()), slaba.znaky);
    if (slova.isEmpty())
        return;
    TFormCvicOpis opis(interakce, rodic);
    opis.nastavBarvy(profily::nactiBarvy(uzivatel.SouborUzivatele()));
    ParametryOpisu parametry;
    parametry.TypCviceni = osnovy::Opis;
    parametry.Kriterium = PovolenychChyb;
    opis.nastavParametry(parametry);
    // QByteArray::replace changes slova itself, so the text handed over has '_' wherever the words
    // had spaces.
    opis.nastavText(slova.replace(' ', '_'));
    opis.setWindowTitle(titulek);
    const int vysledekOpisu = opis.exec();
    zapisProcviceni(interakce, rodic, uzivatel, zapisVysledku::zOpisu(opis, 0, vysledekOpisu));
}
