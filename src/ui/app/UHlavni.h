// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/profile/Profil.h"
#include "ui/speech/Predcitani.h"
#include "ui/typing/NapovedaKlaves.h"

#include <QMainWindow>

#include <cstdint>
#include <memory>

class Hlas;
class Interakce;
class QAction;
class QLabel;
class QPushButton;
class ZamekUzivatele;

// The program's home: who is learning, which exercise comes next, and every command.
// The windows that commands open get what they need through the accessors below.
class TFormHlavni : public QMainWindow {
    Q_OBJECT

public:
    // Spoken guidance speaks with `hlas`, or with the system's speech engine when none.
    explicit TFormHlavni(Interakce& interakce, QWidget* rodic = nullptr, Hlas* hlas = nullptr);
    ~TFormHlavni() override;

    Interakce& interakce() { return m_interakce; }
    StavUzivatele& uzivatel() { return m_uzivatel; }
    // Type byte of the course record the lesson runner read last.
    std::uint8_t& TypCviceni() { return m_typCviceni; }

    // The course's progress: writes the new exercise number into the profile, and only
    // then shows it; never a number behind the one the profile holds. Throws ChybaSouboru
    // when the profile cannot be written; state and label stay as they were.
    void ZmenCisloCviceni(std::int32_t cislo);

    // Shows the current user's name and exercise number.
    void ObnovPopisky();
    // Empties both labels: the current user's profile is gone.
    void VyprazdniPopisky();

    // The user selection: at the first activation and on "Změna uživatele...".
    void FormActivate();

    QLabel* ImagePozadi;
    QLabel* LblPopisekJmenaUzivatele;
    QLabel* lblJmenoUzivatele;
    QLabel* lblPopisekCislaCviceni;
    QLabel* lblCisloCviceni;
    QPushButton* BtnLekce;

    // Menu "Pokyny".
    QAction* Lekce1;
    QAction* est1;
    QAction* Klvesnice1;
    QAction* KlavesnicePriPsani1;
    QAction* Predcitani1;
    QAction* SlabaMista1;
    QAction* Zkouska1;
    QAction* Zmnauivatele1;
    QAction* Konec1;
    // Menu "Uživatel".
    QAction* Pejmenujuivatele1;
    QAction* Zmnacvien1;
    QAction* Nastaven1;
    QAction* Statistika1;
    QAction* PrehledTridy1;
    // The menu bar entry "Info".
    QAction* Info1;

protected:
    void changeEvent(QEvent* udalost) override;

private:
    void vytvorPlochu();
    void vytvorNabidku();
    void Zmnauivatele1Click();
    void Konec1Click();
    void Info1Click();
    void Klvesnice1Click();
    void KlavesnicePriPsani1Click(bool zapnuta);
    void Nastaven1Click();
    void est1Click();
    void BtnLekceClick();
    void Pejmenujuivatele1Click();
    void Zmnacvien1Click();
    void Statistika1Click();
    void SlabaMista1Click();
    void Zkouska1Click();
    void PrehledTridy1Click();
    // The learner's own choice of exercise, on record in the history.
    void nastavZvoleneCviceni(std::int32_t cislo);
    void zobrazCisloCviceni(std::int32_t cislo);

    Interakce& m_interakce;
    StavUzivatele m_uzivatel;
    // The current learner's, held while they are chosen.
    std::unique_ptr<ZamekUzivatele> m_zamek;
    NapovedaKlaves m_napoveda{m_interakce, m_uzivatel};
    std::unique_ptr<Hlas> m_vlastniHlas;
    std::unique_ptr<Predcitani> m_predcitani;
    std::uint8_t m_typCviceni = 0;
    bool m_vyberProbehl = false;
};
