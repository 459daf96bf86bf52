// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/classroom/PrehledTridy.h"

#include <QDate>
#include <QDialog>

class Interakce;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTableView;
class TabulkaHodnot;

// "Přehled třídy": every learner of "Uzivatele" in one sortable table over a period (this
// week, this month or chosen days), for a teacher: exercise, time practised, results,
// speeds, error rate, exams, skipped exercises, weak characters. Enter or a double click
// opens a learner's statistics to read; the table prints, and saves as PDF or CSV. It
// only reads the learners' files.
class TFormPrehledTridy : public QDialog {
    Q_OBJECT

public:
    // Reads every profile and history now, for this week up to `dnes`.
    explicit TFormPrehledTridy(Interakce& interakce, QDate dnes, QWidget* rodic = nullptr);

    QComboBox* CbObdobi;
    QDateEdit* DeOd;
    QDateEdit* DeDo;
    TabulkaHodnot* Tabulka;
    QTableView* Zobrazeni;
    QLabel* lblVarovani;
    QPushButton* BtnExport;
    QPushButton* BtnTisk;
    QPushButton* BtnPdf;
    QPushButton* BtnHeslo;
    QPushButton* BtnZavrit;

    void BtnExportClick();
    void BtnTiskClick();
    void BtnPdfClick();
    // The statistics of the learner in the table's row `radek`, read-only.
    void otevriStatistiku(int radek);

private:
    void vytvorOvladace();
    void nactiObdobi();
    trida::Obdobi obdobi() const;
    QString textObdobi() const;
    // The rows in the order the table shows them.
    std::vector<trida::RadekPrehledu> radkyVPoradi() const;
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

    Interakce& m_interakce;
    QDate m_dnes;
    std::vector<trida::RadekPrehledu> m_radky;
};
