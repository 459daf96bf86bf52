// SPDX-License-Identifier: GPL-3.0-or-later
#include "PracovniSlozka.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

PracovniSlozka::PracovniSlozka() : m_puvodni(QDir::currentPath())
{
    // Valid only when the temporary folder exists, "prace" was created in it and became the
    // current folder. Each step runs only if the one before it succeeded.
    m_platna = m_slozka.isValid() && QDir(m_slozka.path()).mkdir(QStringLiteral("prace")) &&
               QDir::setCurrent(cesta());
}

PracovniSlozka::~PracovniSlozka()
{
    // The previous folder is restored first, so the process no longer stands in the folder that is
    // about to be removed.
    QDir::setCurrent(m_puvodni);
    // Tests make files and folders read-only; the temporary folder must still go.
    QDirIterator it(m_slozka.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    // Gives the owner full rights on every entry below. QTemporaryDir's destructor runs after this
    // body and can then remove them.
    while (it.hasNext())
        QFile::setPermissions(it.next(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                             QFileDevice::ExeOwner);
}

void PracovniSlozka::zapis(const QString& soubor, const QByteArray& obsah)
{
    // Creates the missing parent folders. A file that cannot be opened is skipped without notice.
    QDir().mkpath(QFileInfo(soubor).path());
    QFile f(soubor);
    if (f.open(QIODevice::WriteOnly))
        f.write(obsah);
}

QByteArray PracovniSlozka::obsah(const QString& soubor)
{
    QFile f(soubor);
    // A file that cannot be opened reads as "<chybí>".
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<chybí>");
}

QStringList PracovniSlozka::vsechnySoubory() const
{
    QStringList soubory;
    QDirIterator it(m_slozka.path(), QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        soubory.append(QDir(m_slozka.path()).relativeFilePath(it.next()));
    // Sorted, so lists compare the same whatever order the folder is read in.
    soubory.sort();
    return soubory;
}
