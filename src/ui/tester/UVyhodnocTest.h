// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/platform/Dialog.h"

class PastNaKlavesy;
class QLabel;
class QPushButton;
struct VysledekTestu;

// The figures of a finished free test and its verdict. Keys the learner is still
// typing when it opens fall into the trap EPom on the focused OK instead of pressing it;
// only Enter (OK is the default button) or Tab followed by a key closes it.
class TFormVyhodnocTest : public Dialog {
    Q_OBJECT

public:
    explicit TFormVyhodnocTest(QWidget* rodic = nullptr);

    // Fills every value label and the verdict.
    void vypln(const VysledekTestu& vysledek);

    QLabel* lblCasPsani;
    QLabel* lblCistychUhozZaM;
    QLabel* lblChybovost;
    QLabel* lblHrubychUhozZaM;
    QLabel* lblCelkHrubUhoz;
    QLabel* lblCelkNapsaUhoz;
    QLabel* lblKonecnyPocetChyb;
    QLabel* lblKolikUhozuZaChybu;
    QLabel* lblVysledekVyhodnoceni;
    QPushButton* BitBtnOk;
    PastNaKlavesy* EPom;

protected:
    bool event(QEvent* udalost) override;
    void keyPressEvent(QKeyEvent* udalost) override;

private:
    QLabel* pridejRadek(int y, const QString& popisek, const QString& jednotka = {},
                        int sirkaHodnoty = 0);
    void FormActivate();
};
