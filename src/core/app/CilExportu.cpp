// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/CilExportu.h"

#include "core/course/Osnovy.h"
#include "core/history/SouborHistorie.h"
#include "core/platform/Soubory.h"
#include "core/profile/Profil.h"

#include <QDir>
#include <QFileInfo>

namespace pracovni_slozka {
namespace {

// Judged by the file name alone, ignoring case and folder: a profile, history or lock extension,
// the course file's exact name, or the ".tukal-" prefix. A file need not exist to match.
bool jeSouborProgramu(const QString& cesta)
{
    const QString nazev = QFileInfo(cesta).fileName();
    for (const QString& pripona : {profily::Pripona, historie::Pripona, QStringLiteral(".lock")})
        if (nazev.endsWith(pripona, Qt::CaseInsensitive))
            return true;
    return nazev.compare(osnovy::NazevSouboru, Qt::CaseInsensitive) == 0 ||
           nazev.startsWith(QStringLiteral(".tukal-"));
}

} // namespace

CilExportu cilExportu(const QString& cesta)
{
    // Checked before existence, so an existing program file is reported as SouborProgramu, never
    // as Existuje, and replacing it is never offered.
    if (jeSouborProgramu(cesta))
        return CilExportu::SouborProgramu;
    return soubory::existuje(cesta) ? CilExportu::Existuje : CilExportu::Volny;
}

QString zpravaOSouboruProgramu(const QString& cesta)
{
    // The path is shown with the platform's native separators.
    return QStringLiteral("Soubor %1 je soubor programu Ťukal (profil, historie výsledků nebo "
                          "kurz) a nelze ho přepsat. Zvolte jiný název.")
        .arg(QDir::toNativeSeparators(cesta));
}

QString otazkaNahrazeni(const QString& cesta)
{
    return QStringLiteral("Soubor %1 již existuje. Chcete ho nahradit?")
        .arg(QDir::toNativeSeparators(cesta));
}

} // namespace pracovni_slozka
