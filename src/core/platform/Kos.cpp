// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform/Kos.h"

#include "core/platform/ChybaSouboru.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>

#include <sys/stat.h>

namespace kos {
namespace {

// A fresh folder: never one that holds the files of an earlier deletion, nor a link a
// classmate planted, which would carry the files wherever it pointed.
QString vytvorNahradniSlozku(const QString& nahradni)
{
    const QString rodic = QFileInfo(nahradni).path();
    if (::mkdir(QFile::encodeName(rodic).constData(), 0777) != 0 && errno != EEXIST)
        throw ChybaSouboru::zErrno(QStringLiteral("Nelze vytvořit složku"), rodic, errno);
    if (QFileInfo(rodic).isSymLink())
        throw ChybaSouboru::zErrno(QStringLiteral("Nelze vytvořit složku"), rodic, ELOOP);
    QString slozka = nahradni;
    for (int i = 2;; ++i) {
        if (::mkdir(QFile::encodeName(slozka).constData(), 0777) == 0)
            break;
        if (errno != EEXIST)
            throw ChybaSouboru::zErrno(QStringLiteral("Nelze vytvořit složku"), slozka, errno);
        slozka = QStringLiteral("%1 (%2)").arg(nahradni).arg(i);
    }
    return slozka;
}

// Where it finds no trash at all, Qt moves the file into "files" of the working folder;
// so the trash is asked only where the user's own one is there or can be made.
bool jeKos()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty())
        return false;
    const QString trash = data + QStringLiteral("/Trash");
    ::mkdir(QFile::encodeName(trash).constData(), 0700);
    const QFileInfo slozka(trash);
    return slozka.isDir() && !slozka.isSymLink();
}

} // namespace

Odlozeno odloz(const QStringList& cesty, const QString& nahradni)
{
    Odlozeno vysledek;
    const bool doKose = jeKos();
    for (const QString& cesta : cesty) {
        const QFileInfo soubor(cesta);
        if (!soubor.exists() && !soubor.isSymLink())
            continue;
        // A link is moved itself, by a plain rename: the trash might take what it points at.
        if (doKose && vysledek.slozka.isEmpty() && !soubor.isSymLink() && soubor.isFile() &&
            QFile::moveToTrash(cesta))
            continue;
        if (vysledek.slozka.isEmpty())
            vysledek.slozka = vytvorNahradniSlozku(nahradni);
        // Within the same folder tree, so one rename: the file is either here or there.
        const QString cil = vysledek.slozka + QLatin1Char('/') + soubor.fileName();
        if (::rename(QFile::encodeName(cesta).constData(), QFile::encodeName(cil).constData()) != 0)
            throw ChybaSouboru::zErrno(QStringLiteral("Nelze přesunout soubor"), cesta, errno);
    }
    return vysledek;
}

} // namespace kos
