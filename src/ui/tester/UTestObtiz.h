// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tester/ObtiznostTestu.h"

#include "ui/platform/Dialog.h"

class CiselnePole;
class QGroupBox;
class QLabel;
class QPushButton;

// The required net speed and the penalty per error of a free test: five presets and two
// number boxes. Closes with 1 (OK) or 2 (Cancel, Escape, the close box).
class TFormTestObtiz : public Dialog {
    Q_OBJECT

public:
    explicit TFormTestObtiz(QWidget* rodic = nullptr);

    // Fills both boxes, each brought into its range.
    void nastav(const NastaveniTestu& nastaveni);
    // The values as the boxes read when the dialog was confirmed.
    NastaveniTestu vysledek() const { return m_vysledek; }

    void done(int vysledek) override;

    QGroupBox* GBObtiznost;
    QPushButton* BtnOtiznost[obtiznost::Stupne.size()];
    QLabel* lblUhozuNaSplneniPopisek;
    CiselnePole* SpinEUhozuNaSplneni;
    QLabel* lblUhozuZaChybuPopisek;
    CiselnePole* SpinEUhozuZaChybu;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

private:
    void BtnOtiznostClick(int stupen);
    void SpinEUhozuNaSplneniExit();
    void SpinEUhozuZaChybuExit();

    NastaveniTestu m_vysledek;
};
