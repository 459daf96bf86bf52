// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/profile/Profil.h"

#include "ui/platform/Dialog.h"
#include <QColor>

class Interakce;
class KlikaciPopisek;
class QGroupBox;
class QLabel;
class QPushButton;
class QTextEdit;

// The learner's five display colours, with a sample line of typed text in them. The
// swatches are the working copy: the profile is read before the dialog opens and written
// only when the learner confirms with OK. Callers create it for one run.
class TFormNastaveni : public Dialog {
    Q_OBJECT

public:
    explicit TFormNastaveni(Interakce& interakce, QWidget* rodic = nullptr);

    // Fills the swatches from the profile's colours (defaults where a key is missing).
    void NactiBarvyDoDialogu(const QString& souborUzivatele);
    // Writes the swatches' colours to the profile. Throws ChybaSouboru.
    void UlozBarvyZDialogu(const QString& souborUzivatele) const;

    // The colours the swatches show now.
    SadaBarev barvy() const;

    QGroupBox* GBBarvy;
    KlikaciPopisek* lblBarvaPismaPopisek;
    KlikaciPopisek* lblBarvaPisma;
    KlikaciPopisek* lblBarvaSpravnychZnakuPopisek;
    KlikaciPopisek* lblBarvaSpravnychZnaku;
    KlikaciPopisek* lblBarvaSpatnychZnakuPopisek;
    KlikaciPopisek* lblBarvaSpatnychZnaku;
    KlikaciPopisek* lblBarvaPozadiPopisek;
    KlikaciPopisek* lblBarvaPozadi;
    KlikaciPopisek* lblBarvaPozPriChybePopisek;
    KlikaciPopisek* lblBarvaPozPriChybe;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
    QPushButton* Button5;
    // The sample: "Ukázkový_text." coloured as a line being typed.
    QTextEdit* RichEdit;
    QPushButton* BitBtnOK;
    QPushButton* BitBtnCancel;
    QPushButton* BtnStandBarvy;

    // Each row's caption, swatch and button: pick the row's colour, then show it.
    void lblBarvaPismaClick();
    void lblBarvaSpravnychZnakuClick();
    void lblBarvaSpatnychZnakuClick();
    void lblBarvaPozadiClick();
    void lblBarvaPozPriChybeClick();
    // Colours the whole sample from the swatches.
    void FormActivate();
    void BtnStandBarvyClick();

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;
    void showEvent(QShowEvent* udalost) override;

private:
    void vytvorRadek(int y, const QString& popis, const QString& ceho, KlikaciPopisek*& popisek,
                     KlikaciPopisek*& vzorek, QPushButton*& tlacitko,
                     void (TFormNastaveni::*priKlepnuti)());
    void vytvorOvladace();
    void nactiSaduDoVzorku(const SadaBarev& barvy);
    void NastavBarvu(QLabel* vzorek);
    void obarviZnaky(int zacatek, int delka, const QLabel* vzorek);
    void mysNaRadkuChyby(bool je);
    // The sample's background: the error background while the pointer or the focus is
    // on its row, the normal one otherwise.
    void ukazPozadi();

    Interakce& m_interakce;
    // The colour picker opens with the colour last confirmed in it during this run.
    QColor m_posledniBarva = Qt::black;
    bool m_mysNaRadkuChyby = false;
    bool m_fokusNaRadkuChyby = false;
};
