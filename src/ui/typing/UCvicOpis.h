// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/run/BehOpisu.h"
#include "ui/typing/OknoPsani.h"

class Interakce;
class PlochaPsani;
class QAction;
class QGroupBox;
class QLabel;
class QTimer;
class ZaoblenyObdelnik;

// The copy exercise, types 2 to 5, whose run BehOpisu holds: the window runs its
// clocks, feeds the run keys and ticks, tells it of a restart (Ctrl+R) or an early end
// (Ctrl+U, the close box; Escape is a typed key like any other) and shows what it says.
// It closes once the run has an end, which the runner reads from the run.
class TFormCvicOpis : public OknoPsani, private ReakcePsani {
    Q_OBJECT

public:
    TFormCvicOpis(Interakce& interakce, BehOpisu& beh, QWidget* rodic = nullptr);

    const StavOpisu& stav() const { return m_stav; }

    // One typed character (Windows-1250 byte, or klavesy::NeznamyZnak).
    void FormKeyPress(int znak) override;
    void VyhodnotCviceni();

    QLabel* Label1;
    QLabel* MemoZadani;
    QGroupBox* GBChyby;
    QLabel* lblPocetChyb;
    QGroupBox* GBCas;
    ZaoblenyObdelnik* ShStalyCas;
    ZaoblenyObdelnik* ShCas;
    QLabel* lblCelkCas;
    QGroupBox* GbUhozy;
    QLabel* LblUhozy;
    QLabel* ImChyba;
    PlochaPsani* RichEdit;
    QTimer* TimCasNaUhoz;
    QTimer* TimCelkCas;
    QAction* Nvratdo1;
    QAction* Ukoncvien1;

public slots:
    void TimCasNaUhozTimer();
    void TimCelkCasTimer();
    void Nvratdo1Click();
    void Ukoncvien1Click();

    void done(int vysledek) override;

private:
    void vytvorPrvky();
    void FormActivate() override;
    const ParametryOpisu& parametry() const { return m_stav.parametry(); }
    int ocekavanyZnak() const override { return m_stav.psani().OcekavanyZnak(); }
    // Says the word that begins at the insertion point, if one does.
    void ohlasSlovo();

    // ReakcePsani
    void chybaZapoctena() override;
    void chybaTrva() override;
    void pipni() override;
    void konecTextu() override;

    Interakce& m_interakce;
    BehOpisu& m_beh;
    StavOpisu& m_stav;
};
