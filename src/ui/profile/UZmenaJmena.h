// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/platform/Dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

// "Změna jména": asks for the current user's new name. It only collects the name; the
// main window renames the profile after OK.
class TFormZmenaJmena : public Dialog {
    Q_OBJECT

public:
    explicit TFormZmenaJmena(QWidget* rodic = nullptr);

    QLabel* lblPopisekNovehoJmena;
    QLineEdit* ENoveJmeno;
    QPushButton* BitBtnOK;
    QPushButton* BitBtnCancel;

private:
    void ENoveJmenoChange();
};
