// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/profile/UZmenaJmena.h"

#include "core/profile/Profil.h"
#include "ui/platform/ModalniVysledek.h"
#include "ui/platform/Okna.h"
#include "ui/platform/Pisma.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The layout is fixed: setFixedSize and the absolute geometries below place every control, so
// growing the window or any control means adjusting these numbers together.
TFormZmenaJmena::TFormZmenaJmena(QWidget* rodic) : Dialog(rodic)
{
    setWindowTitle(QStringLiteral("Změna jména"));
    setWindowFlags(PevnyRamecSeZavrenim);
    setFont(pismo(QStringLiteral("Arial"), 11));
    setFixedSize(223, 96);

    lblPopisekNovehoJmena = new QLabel(QStringLiteral("Zde zadejte nové jméno uživatele:"), this);
    lblPopisekNovehoJmena->move(8, 8);
    lblPopisekNovehoJmena->adjustSize();

    ENoveJmeno = new QLineEdit(this);
    ENoveJmeno->setGeometry(40, 32, 177, 22);
    // The length cap comes from StavUzivatele::DelkaJmena, and QLineEdit cuts longer typed or
    // pasted text to it.
    ENoveJmeno->setMaxLength(StavUzivatele::DelkaJmena);
    lblPopisekNovehoJmena->setBuddy(ENoveJmeno);

    std::tie(BitBtnOK, BitBtnCancel) =
        pridejOkZrusit({16, 64, 99, 25}, {136, 64, 75, 25}, QStringLiteral("Změňte jméno"));
    BitBtnOK->setDefault(true);
    // OK starts disabled because the field starts empty; only ENoveJmenoChange turns it on.
    BitBtnOK->setEnabled(false);

    ENoveJmeno->setFocus();
    connect(ENoveJmeno, &QLineEdit::textChanged, this, &TFormZmenaJmena::ENoveJmenoChange);

    vycentrujNaObrazovce(*this);
}

void TFormZmenaJmena::ENoveJmenoChange()
{
    // Nothing is remembered between calls: OK's state is recomputed from the whole current text on
    // every change, pasting included.
    BitBtnOK->setEnabled(profily::jeJmenoZadano(ENoveJmeno->text()));
}
