#pragma once

#include "core/profile/Profil.h"
#include "ui/typing/OknoPsani.h"
#include "core/typing/StavPsani.h"

#include <cstdint>

class Interakce;
class PlochaPsani;
class QAction;
class QGroupBox;
class QLabel;
class QTimer;
class ZaoblenyObdelnik;

// The copy exercise, types 2 to 5: the learner copies the text on the surface; a pause
// of 1.5 s after a correct key counts as an error; types 3 to 5 run a clock from the
// first key. Closes with 1 (passed), 7 (failed, or restarted with Ctrl+R) or 2 (ended
// with Ctrl+U or the close box; Escape is a typed key like any other).
//
// The lesson runner creates it, calls nastavBarvy, sets the three parameters, calls
// nastavText, sets the caption, runs exec() and reads the result.
class TFormCvicOpis : public OknoPsani, private ReakcePsani {
    Q_OBJECT

public:
    // `TypCviceni` is the main window's field, read whenever the type matters.
    TFormCvicOpis(Interakce& interakce, const std::uint8_t& TypCviceni, QWidget* rodic = nullptr);

    void nastavBarvy(const SadaBarev& barvy);
    // Windows-1250, every space already shown as "_".
    void nastavText(const QByteArray& text1250);

    std::uint16_t CasovyLimit = 0;  // seconds, types 3 and 5
    std::uint16_t Kriterium = 0;    // allowed errors (2, 3) or strokes per minute (4, 5)
    std::uint16_t UhozuZaChybu = 0; // penalty per error, types 4 and 5
    bool Splneno = false;           // set by VyhodnotCviceni
    bool Vyhodnoceno = false;       // VyhodnotCviceni ran: a 7 is a failure, not a restart

    const StavPsani& stav() const { return m_stav; }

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
    std::uint8_t typ() const { return m_TypCviceni; }
    bool typSCasem() const { return typ() == 3 || typ() == 5; }
    bool typSRychlosti() const { return typ() == 4 || typ() == 5; }
    void nastavPravidla();

    // ReakcePsani
    void chybaZapoctena() override;
    void chybaTrva() override;
    void pipni() override;
    void konecTextu() override;

    Interakce& m_interakce;
    const std::uint8_t& m_TypCviceni;
    SadaBarev m_barvy;
    StavPsani m_stav;
    bool m_ukonceno = false;
};
