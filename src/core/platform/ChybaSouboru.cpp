// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform/ChybaSouboru.h"

#include <cerrno>
#include <cstring>

// The text is kept twice: what() holds it converted by toStdString, and text() returns the
// original QString unchanged.
ChybaSouboru::ChybaSouboru(const QString& text)
    : std::runtime_error(text.toStdString()), m_text(text)
{
}

// For example, zErrno("Nelze zapsat soubor", "a.ini", ENOSPC) gives "Nelze zapsat soubor a.ini: Na
// disku není dostatek místa."
ChybaSouboru ChybaSouboru::zErrno(const QString& cinnost, const QString& soubor, int cisloChyby)
{
    return sDuvodem(cinnost, soubor, popisSystemoveChyby(cisloChyby));
}

ChybaSouboru ChybaSouboru::sDuvodem(const QString& cinnost, const QString& soubor,
                                    const QString& duvod)
{
    // The three-argument arg fills every placeholder in one pass, so a "%1" inside a file name or
    // reason is not replaced again.
    return ChybaSouboru(QStringLiteral("%1 %2: %3").arg(cinnost, soubor, duvod));
}

// Errors that share a remedy share a text (EACCES with EPERM, ENOSPC with EDQUOT).
QString popisSystemoveChyby(int cisloChyby)
{
    switch (cisloChyby) {
    case EACCES:
    case EPERM:
        return QStringLiteral("Přístup byl odepřen.");
    case EROFS:
        return QStringLiteral("Médium je chráněno proti zápisu.");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("Na disku není dostatek místa.");
    case ENOENT:
        return QStringLiteral("Systém nemůže nalézt uvedenou cestu.");
    case EEXIST:
        return QStringLiteral("Soubor již existuje.");
    case ENOTDIR:
        return QStringLiteral("Část cesty není složka.");
    case ENAMETOOLONG:
        return QStringLiteral("Název souboru je příliš dlouhý.");
    case EISDIR:
        return QStringLiteral("Na místě souboru je složka.");
    case ELOOP:
        return QStringLiteral("Soubor je symbolický odkaz.");
    case EIO:
        return QStringLiteral("Chyba vstupu nebo výstupu zařízení.");
    case EINVAL:
        return QStringLiteral("Název souboru není platný.");
    default:
        // Any other number falls back to strerror, in the system locale's language and encoding,
        // hence fromLocal8Bit.
        return QString::fromLocal8Bit(std::strerror(cisloChyby));
    }
}
