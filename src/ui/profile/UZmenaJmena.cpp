#include "ui/profile/UZmenaJmena.h"

#include "ui/platform/ModalniVysledek.h"
#include "ui/platform/Okna.h"
#include "ui/platform/Pisma.h"
#include "core/profile/Profil.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

TFormZmenaJmena::TFormZmenaJmena(QWidget* rodic) : QDialog(rodic)
{
    setWindowTitle(QStringLiteral("Změna jména"));
    setWindowFlags(PevnyRamecSeZavrenim);
    setFont(pismo(QStringLiteral("Arial"), 11));
    setFixedSize(223, 96);

    lblPopisekNovehoJmena = new QLabel(QStringLiteral("Zde zadej nové jméno uživatele:"), this);
    lblPopisekNovehoJmena->move(8, 8);
    lblPopisekNovehoJmena->adjustSize();

    ENoveJmeno = new QLineEdit(this);
    ENoveJmeno->setGeometry(40, 32, 177, 22);
    ENoveJmeno->setMaxLength(StavUzivatele::DelkaJmena);
    lblPopisekNovehoJmena->setBuddy(ENoveJmeno);

    BitBtnOK = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton),
                               QStringLiteral("Změn jméno"), this);
    BitBtnOK->setGeometry(16, 64, 99, 25);
    BitBtnOK->setDefault(true);
    BitBtnOK->setEnabled(false);

    BitBtnCancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                                   QStringLiteral("Zrušit"), this);
    BitBtnCancel->setGeometry(136, 64, 75, 25);

    ENoveJmeno->setFocus();
    connect(ENoveJmeno, &QLineEdit::textChanged, this, &TFormZmenaJmena::ENoveJmenoChange);
    connect(BitBtnOK, &QPushButton::clicked, this, [this] { done(modalni::OK); });
    connect(BitBtnCancel, &QPushButton::clicked, this, &TFormZmenaJmena::reject);

    vycentrujNaObrazovce(*this);
}

void TFormZmenaJmena::reject()
{
    done(modalni::Zrusit);
}

void TFormZmenaJmena::ENoveJmenoChange()
{
    BitBtnOK->setEnabled(profily::jeJmenoZadano(ENoveJmeno->text()));
}
