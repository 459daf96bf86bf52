#pragma once

#include "core/typing/PrubehPsani.h"
#include "ui/typing/OknoPsani.h"

#include <cstdint>
#include <functional>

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
// The lesson runner creates it, sets ZnakyCviceni and the caption and runs exec().
class TFormCvicPismen : public OknoPsani {
    Q_OBJECT

public:
    static constexpr int PotrebnychSpravnych = 14;

    // An index drawn uniformly from 0 to pocet − 1.
    using ZdrojNahody = std::function<int(int pocet)>;

    // The drill draws from a generator seeded from the clock.
    explicit TFormCvicPismen(Interakce& interakce, QWidget* rodic = nullptr);

    // Replaces the random source (tests script the characters with it).
    void nastavZdrojNahody(ZdrojNahody zdroj);

    // Windows-1250 bytes to draw from; a space stands for the space bar, shown as "_".
    QByteArray ZnakyCviceni;

    std::uint16_t PocetSpravnych() const { return m_pocetSpravnych; }
    // Every character shown and every counted error, for the learner's history.
    const PrubehPsani& prubeh() const { return m_prubeh; }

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
    void ZvolNovyZnakKOpsani();
    void Chyba();
    void AktualizujMerice();
    // `znak` on display, or nothing (-1) during the pause.
    void zobrazZnak(int znak);
    void odmitniPrazdneCviceni();

    Interakce& m_interakce;
    ZdrojNahody m_nahoda;
    std::uint16_t m_pocetSpravnych = 0;
    int m_zobrazenyZnak = -1;
    PrubehPsani m_prubeh;
};
