// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/history/SouborHistorie.h"

#include "core/history/RadekHistorie.h"
#include "core/platform/ChybaSouboru.h"
#include "core/platform/Soubory.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

namespace historie {
namespace {

const QString PriponaProfilu = QStringLiteral(".uzi");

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
    const QFileInfo info(cesta);
    if (cesta.isEmpty() || (!info.exists() && !info.isSymLink()))
        return vysledek;
    auto varuj = [&](int cisloChyby) {
        vysledek.varovani = QStringLiteral("Historii výsledků (%1) nelze přečíst: %2. Nové "
                                           "výsledky se do ní nemusí zapsat.")
                                .arg(cesta, popisSystemoveChyby(cisloChyby));
        return vysledek;
    };
    if (info.isDir())
        return varuj(EISDIR);
    QFile soubor(cesta);
    errno = 0;
    if (!soubor.open(QIODevice::ReadOnly))
        return varuj(errno ? errno : EACCES);
    errno = 0;
    const QByteArray obsah = soubor.readAll();
    if (soubor.error() != QFileDevice::NoError)
        return varuj(errno ? errno : EIO);
    vysledek.zaznamy = ctiZaznamy(obsah, seZnakyPoslednich);
    return vysledek;
}

void prejmenuj(const QString& staryProfil, const QString& novyProfil)
{
    const QString stara = cestaHistorie(staryProfil);
    const QString nova = cestaHistorie(novyProfil);
    if (stara.isEmpty() || nova.isEmpty() || stara == nova)
        return;
    // A history already under the new name belongs to no profile (the profile rename
    // would have failed otherwise); the renamed learner must not inherit it.
    if (!QFileInfo(stara).isFile()) {
        QFile::remove(nova);
        return;
    }
    std::rename(QFile::encodeName(stara).constData(), QFile::encodeName(nova).constData());
}

void smaz(const QString& souborProfilu)
{
    if (const QString cesta = cestaHistorie(souborProfilu); !cesta.isEmpty())
        QFile::remove(cesta);
}

} // namespace historie
