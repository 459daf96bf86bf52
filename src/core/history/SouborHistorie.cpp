// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/history/SouborHistorie.h"

#include "core/history/RadekHistorie.h"
#include "core/platform/ChybaSouboru.h"
#include "core/platform/Soubory.h"

#include <QStringList>

#include <algorithm>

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

namespace {

struct CastHistorie {
    NactenaHistorie historie;
    qint64 vynechanoBajtu = 0; // at the start, left unread
};

// The records of the lines that begin in the file's last `nejvice` bytes.
CastHistorie nactiKonec(const QString& cesta, qint64 nejvice, std::size_t seZnakyPoslednich)
{
    CastHistorie vysledek;
    if (cesta.isEmpty())
        return vysledek;
    CteniZaznamu cteni(seZnakyPoslednich);
    try {
        vysledek.vynechanoBajtu = soubory::ctiPoBlocich(cesta, nejvice, [&](QByteArrayView blok) {
                                      cteni.pridej(blok);
                                  }).value_or(0);
    } catch (const ChybaSouboru& chyba) {
        vysledek.historie.nectena = true;
        vysledek.historie.varovani =
            QStringLiteral("Historii výsledků nelze přečíst. %1 Nové výsledky se do ní nemusí "
                           "zapsat.")
                .arg(chyba.text());
        return vysledek;
    }
    if (const std::size_t radku = cteni.vynechanychRadku())
        vysledek.historie.varovani =
            QStringLiteral("Historie je poškozená: %1.").arg(vynechanoRadku(radku));
    vysledek.historie.zaznamy = std::move(cteni).zaznamy();
    return vysledek;
}

} // namespace

NactenaHistorie nacti(const QString& cesta, std::size_t seZnakyPoslednich)
{
    CastHistorie cast = nactiKonec(cesta, NejvetsiCteni, seZnakyPoslednich);
    if (cast.vynechanoBajtu > 0) {
        QStringList varovani;
        if (cast.historie.varovani)
            varovani.append(*cast.historie.varovani);
        varovani.append(QStringLiteral("Historie je příliš dlouhá: zobrazeny jsou jen výsledky "
                                       "z jejích posledních %1 MB.")
                            .arg(NejvetsiCteni / (1024 * 1024)));
        cast.historie.varovani = varovani.join(u' ');
    }
    return std::move(cast.historie);
}

NactenaHistorie nactiOd(const QString& cesta, std::int64_t od, std::size_t aspon)
{
    qint64 nejvice = 256 * 1024;
    for (;;) {
        CastHistorie cast = nactiKonec(cesta, nejvice, aspon);
        const std::vector<Zaznam>& z = cast.historie.zaznamy;
        if (cast.vynechanoBajtu == 0 || nejvice == NejvetsiCteni ||
            (z.size() >= aspon && !z.empty() && z.front().okamzik < od))
            return std::move(cast.historie);
        // Records come at about the same pace: the part read, as many times over as the
        // period reaches back beyond it, and a fifth more; the whole file once that is
        // most of it, so that no part is read many times.
        double dalsi = 4.0 * nejvice;
        if (z.size() >= 2 && z.back().okamzik > z.front().okamzik)
            dalsi = std::max(dalsi, 1.2 * nejvice * (double(z.back().okamzik) - double(od)) /
                                        (double(z.back().okamzik) - double(z.front().okamzik)));
        const qint64 velikost = nejvice + cast.vynechanoBajtu;
        nejvice =
            dalsi * 2 > double(velikost) ? NejvetsiCteni : std::min(qint64(dalsi), NejvetsiCteni);
    }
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
