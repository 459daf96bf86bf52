// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/profile/Profil.h"
#include "core/typing/StavOpisu.h"
#include "ui/typing/OknoPsani.h"

class Interakce;
class PlochaPsani;
class QAction;
class QGroupBox;
class QLabel;
class QTimer;
class ZaoblenyObdelnik;

// The copy exercise, types 2 to 5, whose rules StavOpisu holds: the window runs its
// clocks, feeds it keys and ticks and shows what it says. Closes with modalni::OK
// (passed), modalni::Ne (failed, or restarted with Ctrl+R) or modalni::Zrusit (ended
// with Ctrl+U or the close box; Escape is a typed key like any other).
//
// The lesson runner creates it, calls nastavBarvy, nastavParametry and nastavText, sets
// the caption, runs exec() and reads the result.
class TFormCvicOpis : public OknoPsani, private ReakcePsani {
    Q_OBJECT

public:
    explicit TFormCvicOpis(Interakce& interakce, QWidget* rodic = nullptr);

    void nastavBarvy(const SadaBarev& barvy);
    void nastavParametry(const ParametryOpisu& parametry);
    // Windows-1250, every space already shown as "_".
    void nastavText(const QByteArray& text1250);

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

    // ReakcePsani
    void chybaZapoctena() override;
    void chybaTrva() override;
    void pipni() override;
    void konecTextu() override;

    Interakce& m_interakce;
    StavOpisu m_stav;
};
