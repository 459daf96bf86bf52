// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/typing/StavOpisu.h"

#include <QDialog>

class QGroupBox;
class PastNaKlavesy;
class QLabel;
class QPushButton;

// "Vyhodnocení cvičení": errors against the allowed errors, or the speed against the
// required speed, the time left in type 3, and the verdict. Keys the learner is still
// typing when it opens fall into the trap EPom on the focused OK; Enter presses OK.
class TFormVyhodnocOpis : public QDialog {
    Q_OBJECT

public:
    explicit TFormVyhodnocOpis(const VysledekOpisu& vysledek, QWidget* rodic = nullptr);

    QGroupBox* GBChyby;
    QLabel* lblVyhodChyby;
    QGroupBox* GBUhozy;
    QLabel* lblVyhodUhozy;
    QLabel* lblVyhodCas;
    QLabel* lblVysledekVyhodnoceni;
    QPushButton* BitBtnOK;
    PastNaKlavesy* EPom;

protected:
    void showEvent(QShowEvent* udalost) override;

private:
    void vytvorPrvky();
    void FormCreate(const VysledekOpisu& vysledek);
};
