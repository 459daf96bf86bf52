// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/history/SouborHistorie.h"

#include "core/history/RadekHistorie.h"
#include "core/platform/ChybaSouboru.h"
#include "core/platform/Soubory.h"

#include <QStringList>

namespace historie {
namespace {

const QString PriponaProfilu = QStringLiteral(".uzi");

// "vynechán 1 řádek", "vynechány 3 řádky", "vynecháno 12 řádků"
QString vynechanoRadku(std::size_t pocet)
{
    if (pocet == 1)
        return QStringLiteral("vynechán 1 řádek");
    if (pocet >= 2 && pocet <= 4)
        return QStringLiteral("vynechány %1 řádky").arg(pocet);
    return QStringLiteral("vynecháno %1 řádků").arg(pocet);
}

} // namespace

QString cestaHistorie(const QString& souborProfilu)
{
    if (!souborProfilu.endsWith(PriponaProfilu) || souborProfilu.size() <= PriponaProfilu.size())
        return {};
    return souborProfilu.chopped(PriponaProfilu.size()) + Pripona;
}

void pridej(const QString& cesta, const Zaznam& zaznam)
{
    soubory::pripojRadek(cesta, radek(zaznam));
}

NactenaHistorie nacti(const QString& cesta, std::size_t seZnakyPoslednich)
{
    NactenaHistorie vysledek;
    if (cesta.isEmpty())
        return vysledek;
    CteniZaznamu cteni(seZnakyPoslednich);
    std::optional<qint64> vynechanoBajtu;
    try {
        vynechanoBajtu = soubory::ctiPoBlocich(cesta, NejvetsiCteni,
                                               [&](QByteArrayView blok) { cteni.pridej(blok); });
    } catch (const ChybaSouboru& chyba) {
        vysledek.nectena = true;
        vysledek.varovani = QStringLiteral("Historii výsledků nelze přečíst. %1 Nové výsledky se "
                                           "do ní nemusí zapsat.")
                                .arg(chyba.text());
        return vysledek;
    }
    QStringList poskozeni;
    if (const std::size_t radku = cteni.vynechanychRadku())
        poskozeni.append(QStringLiteral("Historie je poškozená: %1.").arg(vynechanoRadku(radku)));
    if (vynechanoBajtu.value_or(0) > 0)
        poskozeni.append(QStringLiteral("Historie je příliš dlouhá: zobrazeny jsou jen výsledky "
                                        "z jejích posledních %1 MB.")
                             .arg(NejvetsiCteni / (1024 * 1024)));
    if (!poskozeni.isEmpty())
        vysledek.varovani = poskozeni.join(u' ');
    vysledek.zaznamy = std::move(cteni).zaznamy();
    return vysledek;
}

void prejmenuj(const QString& staryProfil, const QString& novyProfil)
{
    const QString stara = cestaHistorie(staryProfil);
    const QString nova = cestaHistorie(novyProfil);
    if (stara.isEmpty() || nova.isEmpty() || stara == nova)
        return;
    try {
        // A history already under the new name belongs to no profile (the profile rename
        // would have failed otherwise); the renamed learner must not inherit it.
        if (soubory::existuje(nova))
            soubory::smaz(nova);
        if (soubory::existuje(stara))
            soubory::prejmenuj(stara, nova);
    } catch (const ChybaSouboru&) {
        // The history never stands in the way of its profile.
    }
}

} // namespace historie
