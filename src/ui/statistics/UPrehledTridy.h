// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/classroom/PrehledTridy.h"

#include <QDialog>

class Interakce;
class QLabel;
class QPushButton;
class QTableView;
class TabulkaHodnot;

// "Přehled třídy": every learner of "Uzivatele" in one sortable table (current exercise,
// last practice, time practised, best net speed of the last week, weak characters), for
// a teacher. It only reads the files; the table can be exported as CSV.
class TFormPrehledTridy : public QDialog {
    Q_OBJECT

public:
    // Reads every profile and history now.
    explicit TFormPrehledTridy(Interakce& interakce, QWidget* rodic = nullptr);
    // The same over rows already worked out (the benchmark, the tests).
    TFormPrehledTridy(Interakce& interakce, std::vector<trida::RadekPrehledu> radky,
                      QWidget* rodic = nullptr);

    TabulkaHodnot* Tabulka;
    QTableView* Zobrazeni;
    QLabel* lblVarovani;
    QPushButton* BtnExport;
    QPushButton* BtnZavrit;

    void BtnExportClick();

private:
    Interakce& m_interakce;
    std::vector<trida::RadekPrehledu> m_radky;
};
