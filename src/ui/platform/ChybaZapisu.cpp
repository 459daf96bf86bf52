// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/ChybaZapisu.h"

#include <QDialog>
#include <QLabel>

void pridejChybuZapisu(QDialog& dialog, const QString& chyba)
{
    if (chyba.isEmpty())
        return;
    constexpr int Okraj = 8;
    auto* radek = new QLabel(chyba, &dialog);
    radek->setObjectName(QStringLiteral("lblChybaZapisu"));
    radek->setTextFormat(Qt::PlainText);
    radek->setWordWrap(true);
    radek->setStyleSheet(QStringLiteral("color: #b00000"));
    // The line spans the dialog's width less a margin on each side; heightForWidth gives the
    // wrapped text's height at that width.
    const int sirka = dialog.width() - 2 * Okraj;
    const int vyska = radek->heightForWidth(sirka);
    // Placed at the dialog's old bottom edge; the dialog then grows by the line plus one margin,
    // so what it already shows stays put.
    radek->setGeometry(Okraj, dialog.height(), sirka, vyska);
    dialog.setFixedSize(dialog.width(), dialog.height() + vyska + Okraj);
}
