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
    if (QCoreApplication::instance())
        slozky << QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                  QStringLiteral("/../share"));
    slozky << QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    return slozky;
}

QString najdiKurz(const QStringList& slozkyDat)
{
    if (QFileInfo(NazevSouboru).isFile())
        return NazevSouboru;
    for (const QString& slozka : slozkyDat) {
        const QString kurz = slozka + QStringLiteral("/tukal/") + NazevSouboru;
        if (QFileInfo(kurz).isFile())
            return kurz;
    }
    return {};
}

QString cestaKurzu()
{
    return najdiKurz(slozkyInstalovanehoKurzu());
}

} // namespace osnovy
