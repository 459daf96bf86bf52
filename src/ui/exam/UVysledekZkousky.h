// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/exam/OsvedceniZkousky.h"
#include "ui/platform/Dialog.h"

class Interakce;
class PastNaKlavesy;
class QLabel;
class QPushButton;

// "Výsledek zkoušky": every criterion with its figure and verdict, the overall verdict,
// and the certificate to save as a PDF or to print. Keys the learner is still typing when
// the time runs out fall into the trap on the focused Close button, which a screen reader
// reads with the whole result.
class TFormVysledekZkousky : public Dialog {
    Q_OBJECT

public:
    TFormVysledekZkousky(Interakce& interakce, UdajeZkousky udaje, QWidget* rodic = nullptr);

    const UdajeZkousky& udaje() const { return m_udaje; }

    QLabel* lblVerdikt;
    QPushButton* BtnUlozit;
    QPushButton* BtnTisk;
    QPushButton* BtnZavrit;
    PastNaKlavesy* EPom;

    void BtnUlozitClick();
    void BtnTiskClick();

protected:
    void showEvent(QShowEvent* udalost) override;

private:
    Interakce& m_interakce;
    UdajeZkousky m_udaje;
};
