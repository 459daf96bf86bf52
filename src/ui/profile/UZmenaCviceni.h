// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/platform/Dialog.h"
#include <QSpinBox>

#include <cstdint>

class Interakce;
class QLabel;
class QPushButton;

// The exercise number box: it takes digits, a sign and the decimal separator and beeps at
// any other printable key. What is typed is judged only when it is confirmed: a number
// outside the bounds is brought to the nearer bound, text that is no whole number counts
// as the lower bound. (A plain QSpinBox would refuse the second 9 of "99" in a box up to
// 40 while it is typed.)
class SpinCislaCviceni : public QSpinBox {
    Q_OBJECT

public:
    SpinCislaCviceni(Interakce& interakce, QWidget* rodic);

    QValidator::State validate(QString& text, int& pozice) const override;

protected:
    int valueFromText(const QString& text) const override;
    void keyPressEvent(QKeyEvent* udalost) override;

private:
    bool jePovolenyZnak(QChar znak) const;

    Interakce& m_interakce;
};

// "Změna cvičení": asks for the exercise the learner moves to. The command sets the
// bounds and the starting value and reads the value after OK.
class TFormZmenaCviceni : public Dialog {
    Q_OBJECT

public:
    explicit TFormZmenaCviceni(Interakce& interakce, QWidget* rodic = nullptr);

    // The box's bounds, 1 to `pocetCviceni` (1 to 1 when there are none), and its value
    // brought into them: after a completed course the last exercise is offered.
    void nastavRozsah(std::uint32_t pocetCviceni, std::int32_t cisloCviceni);

    QLabel* lblPopisekCisloCviceni;
    SpinCislaCviceni* SpinENoveCisloCviceni;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

    // A number typed and confirmed at once is judged before the dialog closes.
    void done(int vysledek) override;
};
