// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/history/SouborHistorie.h"
#include "core/run/CviceniKurzu.h"

#include <QDialog>

#include <cstdint>
#include <optional>

class Interakce;
class QLabel;
class QPushButton;
class QTabWidget;
class StavUzivatele;
class TabulkaHodnot;
class QChartView;

// "Statistika – <name>": the learner's results over time as charts and, for screen
// readers, as tables: net speed and error rate, time per day, the course exercises
// tried, the exams sat (apart from practice), the characters that cost most errors and the error rate per finger and hand.
// Exports the whole history as CSV. Closes with Procvicit when the learner asks to
// practise the weak characters, which its opener then starts.
class TFormStatistika : public QDialog {
    Q_OBJECT

public:
    static constexpr int Procvicit = 10;

    // The requirement of the learner's current exercise, marked in the speed chart.
    using Pozadavek = vyuka::PozadavekCviceni;

    TFormStatistika(Interakce& interakce, const StavUzivatele& uzivatel,
                    std::optional<Pozadavek> pozadavek, QWidget* rodic = nullptr);
    // The same over a history already read (the benchmark, the tests).
    TFormStatistika(Interakce& interakce, const QString& jmeno, historie::NactenaHistorie historie,
                    std::optional<Pozadavek> pozadavek, QWidget* rodic = nullptr);

    QLabel* lblVarovani;
    QLabel* lblPosledni;
    QTabWidget* Zalozky;
    QChartView* GrafRychlosti;
    QChartView* GrafCasu;
    TabulkaHodnot* Vysledky;
    TabulkaHodnot* Dny;
    TabulkaHodnot* Cviceni;
    TabulkaHodnot* Zkousky;
    TabulkaHodnot* Znaky;
    TabulkaHodnot* Prsty;
    QLabel* lblPozadavek;
    QPushButton* BtnProcvicit;
    QPushButton* BtnExport;
    QPushButton* BtnZavrit;

    void BtnExportClick();

private:
    void vytvor(const std::optional<Pozadavek>& pozadavek);
    QWidget* zalozkaRychlosti(const std::optional<Pozadavek>& pozadavek);
    QWidget* zalozkaCasu();
    QWidget* zalozkaVysledku();
    QWidget* zalozkaCviceni();
    QWidget* zalozkaZkousek();
    QWidget* zalozkaZnaku();

    Interakce& m_interakce;
    historie::NactenaHistorie m_historie;
};
