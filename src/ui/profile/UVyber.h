// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/platform/Dialog.h"

class Interakce;
class StavUzivatele;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// "Výběr uživatele": the existing users, and creating or deleting one. It manages
// profile files only; the main window loads the chosen entry after OK.
class TFormVyber : public Dialog {
    Q_OBJECT

public:
    TFormVyber(Interakce& interakce, StavUzivatele& uzivatel, QWidget* rodic = nullptr);

    // The selected list entry (a profile's file name without ".uzi"), or empty.
    QString zvolenaPolozka() const;

    QListWidget* LbUzivatele;
    QPushButton* BitBtnOK;
    QPushButton* BitBtnCancel;
    QGroupBox* GBNovyUz;
    QLineEdit* EJmenoNovehoUzivatele;
    QPushButton* BtnNovy;
    QPushButton* BtnOdstran;

signals:
    // The current user's profile was deleted: the name is gone, so the main window's
    // labels must go too, before the dialog closes.
    void aktualniUzivatelSmazan();

private:
    void FormCreate();
    void LbUzivateleClick();
    void LbUzivateleDblClick();
    void LbUzivateleEnter();
    void EJmenoNovehoUzivateleEnter();
    void EJmenoNovehoUzivateleChange();
    void BtnNovyClick();
    void BtnOdstranClick();

    void vytvorOvladace();
    void vyberPolozku(const QString& jmeno);
    // Where the dialog opens: Enter at once creates the first user or confirms the
    // current (or only) one.
    void nastavPocatecniFokus();
    void nastavTlacitkaVyberu(bool povolit);
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

    Interakce& m_interakce;
    StavUzivatele& m_uzivatel;
};
