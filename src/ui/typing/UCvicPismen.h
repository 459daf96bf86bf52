// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/run/BehDrilu.h"
#include "ui/typing/OknoPsani.h"

#include <cstdint>

class Interakce;
class QAction;
class QFrame;
class QLabel;
class QTimer;
class UkazatelCasu;

// The character drill, exercise type 1: one large character at a time, drawn at random
// from the exercise's set, to be typed within a time that follows its stroke weight.
// Fourteen right in a row pass; a wrong key or a missed time starts the run again.
// Closes with 1 (passed) or 2 (Ctrl+K, the menu item, the close box).
//
// The run and its rules live in BehDrilu; the window runs its timers, feeds the run keys
// and ticks, tells it of an early end and shows it.
class TFormCvicPismen : public OknoPsani {
    Q_OBJECT

public:
    TFormCvicPismen(Interakce& interakce, BehDrilu& beh, QWidget* rodic = nullptr);

    const ZadaniDrilu& zadani() const { return m_beh.zadani(); }
    const StavDrilu& stav() const { return m_beh.stav(); }
    std::uint16_t PocetSpravnych() const { return stav().PocetSpravnych(); }

    QLabel* MemoInfo;
    QLabel* lblPopisekCisloPokusu;
    QLabel* lblCisloPokusu;
    QLabel* lblZnak;
    QFrame* ShProcentPozadi2;
    QFrame* ShProcent2;
    QFrame* ShProcentPozadi1;
    QFrame* ShProcent1;
    UkazatelCasu* PBCasNaNapsani;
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
    int ocekavanyZnak() const override { return stav().OcekavanyZnak(); }
    void AktualizujMerice();
    void ukazPrstyNaCili(const QString& prsty) override;
    // The character's description: a mistake, or the character to type, with the fingers.
    void popisZnak();
    void odmitniPrazdneCviceni();

    Interakce& m_interakce;
    BehDrilu& m_beh;
    // The character shown last, so that a new one is said as it appears.
    int m_zobrazenyZnak = -1;
    bool m_chyba = false;
    QString m_prsty;
};
