// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/course/UmisteniKurzu.h"

#include "core/course/Osnovy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace osnovy {

QStringList slozkyInstalovanehoKurzu()
{
    QStringList slozky;
    // applicationDirPath() needs an application object. Without one, only the standard data
    // folders are searched.
    if (QCoreApplication::instance())
        slozky << QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                  QStringLiteral("/../share"));
    slozky << QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    return slozky;
}

QString najdiDatovySoubor(const QString& nazev, const QStringList& slozkyDat)
{
    // A relative name is resolved against the current working folder, which is why a course placed
    // there is found before any installed one.
    if (QFileInfo(nazev).isFile())
        return nazev;
    for (const QString& slozka : slozkyDat) {
        const QString soubor = slozka + QStringLiteral("/tukal/") + nazev;
        if (QFileInfo(soubor).isFile())
            return soubor;
    }
    return {};
}

QString najdiKurz(const QStringList& slozkyDat)
{
    return najdiDatovySoubor(NazevSouboru, slozkyDat);
}

QString cestaKurzu()
{
    return najdiKurz(slozkyInstalovanehoKurzu());
}

} // namespace osnovy
