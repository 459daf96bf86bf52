// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/Pisma.h"

void nastavNahradniPisma()
{
    // A family is only a request: when it is missing, its substitute is looked for, so the windows
    // keep asking for the classic names.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
}

QFont pismo(const QString& rodina, int pixely, bool tucne)
{
    QFont f(rodina);
    // Pixel size, not points, so text matches the windows' fixed layouts whatever the screen's
    // DPI.
    f.setPixelSize(pixely);
    f.setBold(tucne);
    return f;
}
