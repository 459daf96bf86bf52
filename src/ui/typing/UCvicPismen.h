// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/typing/StavDrilu.h"
#include "ui/typing/OknoPsani.h"

#include <cstdint>

class Interakce;
class QAction;
class QFrame;
class QLabel;
class QProgressBar;
class QTimer;

// The character drill, exercise type 1: one large character at a time, drawn at random
// from the exercise's set, to be typed within a time that follows its stroke weight.
// Fourteen right in a row pass; a wrong key or a missed time starts the run again.
// Closes with 1 (passed) or 2 (Ctrl+K, the menu item, the close box).
//
// The rules and counts live in StavDrilu; the window runs its timers and shows it.
// The lesson runner creates it, sets ZnakyCviceni and the caption and runs exec().
class TFormCvicPismen : public OknoPsani {
    Q_OBJECT

public:
    // The drill draws from a generator seeded from the clock.
    explicit TFormCvicPismen(Interakce& interakce, QWidget* rodic = nullptr);

    // Replaces the random source (tests script the characters with it).
    void nastavZdrojNahody(StavDrilu::ZdrojNahody zdroj);

    // Windows-1250 bytes to draw from; a space stands for the space bar, shown as "_".
    QByteArray ZnakyCviceni;

    const StavDrilu& stav() const { return m_stav; }
    std::uint16_t PocetSpravnych() const { return m_stav.PocetSpravnych(); }

    QLabel* MemoInfo;
    QLabel* lblPopisekCisloPokusu;
    QLabel* lblCisloPokusu;
    QLabel* lblZnak;
    QFrame* ShProcentPozadi2;
    QFrame* ShProcent2;
    QFrame* ShProcentPozadi1;
    QFrame* ShProcent1;
    QProgressBar* PBCasNaNapsani;
    QTimer* TimCasNaNapsani;
    QTimer* TimPauza;
    QAction* Ukoncvien1;

public slots:
    // One typed character (Windows-1250 byte, or klavesy::NeznamyZnak).
    void FormKeyPress(int znak) override;
    void TimCasNaNapsaniTimer();
    void TimPauzaTimer();
    void Ukoncvien1Click();

    void done(int vysledek) override;

private:
    void vytvorPrvky();
    void FormActivate() override;
    // Shows what the state says and runs the timers it asks for; sounds the alert when
    // `udalost` counted an error.
    void zobraz(StavDrilu::Udalost udalost);
    int ocekavanyZnak() const override { return m_stav.OcekavanyZnak(); }
    void AktualizujMerice();
    void odmitniPrazdneCviceni();

    Interakce& m_interakce;
    StavDrilu m_stav;
};
