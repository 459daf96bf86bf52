// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tester/BehTestu.h"
#include "ui/typing/OknoPsani.h"

#include <QTimer>

class Interakce;
class PlochaPsani;
class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class StavUzivatele;
class ZaoblenyObdelnik;

// The free test: the learner types the sample text, an imported text or a prepared test
// against the clock and sees the net speed, the progress, the seconds and the errors;
// the last character brings the result and a fresh run of the same text.
//
// The run and its rules live in BehTestu. Ready (timer stopped, every menu item enabled) → the
// first key → Running (the text menus locked) → the last character → the result dialog
// → Ready again.
class TFormTester : public OknoPsani, private ReakceTesteru {
    Q_OBJECT

public:
    // Reads the colours and the difficulty from the profile of `uzivatel`.
    TFormTester(Interakce& interakce, const StavUzivatele& uzivatel, QWidget* rodic = nullptr);

    // One typed character (a Windows-1250 byte, or klavesy::NeznamyZnak).
    void FormKeyPress(int znak) override;
    void TimCelkCasTimer();
    // false starts a run, true stops it.
    void StartStopOpisovani(bool zastavit);
    void VyhodnotCviceni();

    void Restartovat1Click();
    void Uloittestjako1Click();
    void Nsthotovtest1Click();
    void Natitextzesouboru1Click();
    void Nastavenobtnosti1Click();

    // The import after the file is read: UTF-8 made Windows-1250 (the characters left out
    // named in a message), re-flowed, shown.
    void nactiImportovanyText(QByteArrayView obsahSouboru);

    const StavTesteru& stav() const { return m_beh.stav(); }
    const NastaveniTestu& nastaveni() const { return stav().nastaveni(); }
    const QTimer& TimCelkCas() const { return m_casovac; }

    QLabel* lblUhozuNaPostupPopisek;
    QLabel* lblUhozuNaPostup;
    QLabel* lblUhozuZaChybuPopisek;
    QLabel* lblUhozuZaChybu;
    QFrame* Bevel1;
    QFrame* PanelUhozy;
    QLabel* lblUhozy;
    QLabel* lblUhozyPopisek;
    QLabel* lblProcentPopisek;
    QLabel* lblProcent;
    ZaoblenyObdelnik* ShPozicePozadi;
    ZaoblenyObdelnik* ShPozice;
    QGroupBox* GBCas;
    QLabel* lblCas;
    QLabel* lblCasPopisek;
    QLabel* lblPocetChybPopisek;
    QLabel* lblPocetChyb;
    PlochaPsani* RichEdit;

    QMenu* est1;
    QAction* Restartovat1;
    QAction* Uloittestjako1;
    QAction* Nsthotovtest1;
    QAction* Konec1;
    QMenu* Pokyny1;
    QAction* Natitextzesouboru1;
    QAction* Nastavenobtnosti1;

protected:
    void keyPressEvent(QKeyEvent* udalost) override;

private:
    void vytvorHorniCast(QWidget* plocha);
    QMenuBar* vytvorNabidku();
    void zobrazText(QByteArrayView text);
    int ocekavanyZnak() const override { return stav().psani().OcekavanyZnak(); }
    void nastavObtiznost(const NastaveniTestu& nastaveni);
    // The fill of the progress bar and the percentage after a correct key.
    void zobrazPostup();
    void ukazPostup(int sirka, std::int64_t procent);

    // Hooks of the rules.
    void zacatekBehu() override;
    void chybaZapoctena() override;
    void pipni() override;
    void predPosunemKurzoru(std::int32_t pozice) override;
    void znakOpsan() override;
    void konecTextu() override;

    Interakce& m_interakce;
    const StavUzivatele& m_uzivatel;
    BehTestu m_beh;
    StavTesteru& m_stav;
    QTimer m_casovac;
};
