// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/platform/Dialog.h"

#include <memory>
#include <optional>

class Interakce;
class StavUzivatele;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class ZamekUzivatele;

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
    bool jeAktualni(const QString& polozka) const;
    // Moves a learner's files away (profily::smazProfil), holding their lock in `zamek`
    // meanwhile and, for another learner than the current one, asking the teacher's
    // password. Returns the message where the files went; nothing when refused (already
    // told). Throws ChybaSouboru.
    std::optional<QString> odstranUzivatele(const QString& polozka,
                                            std::unique_ptr<ZamekUzivatele>& zamek);

    Interakce& m_interakce;
    StavUzivatele& m_uzivatel;
};
