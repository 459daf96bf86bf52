// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/exam/BehZkousky.h"
#include "ui/typing/OknoPsani.h"

#include <QString>

#include <optional>

class Interakce;
class PlochaPsani;
class QAction;
class QGroupBox;
class QLabel;
class QRadioButton;
class QTimer;

// "Zkouška": the learner picks the requirement, reads the rules and starts with the first
// key; the clock counts down from the exam's length, the keyboard stays hidden and no
// pause counts. Escape (or the close box) ends a started exam only once the learner
// confirms it. When the time is up the result window opens over it; the window closes
// once the exam has an end, which its opener reads from the run.
class TFormZkouska : public OknoPsani, private ReakcePsani {
    Q_OBJECT

public:
    // `varovani`: why the text may be one the learner has had (an unreadable history).
    // `jmeno`: the learner's name, for the certificate.
    TFormZkouska(Interakce& interakce, BehZkousky& beh, const QString& jmeno,
                 const std::optional<QString>& varovani, QWidget* rodic = nullptr);

    void FormKeyPress(int znak) override;
    // The time is up or the text typed out: judges the exam and shows its result.
    void VyhodnotZkousku();

    QGroupBox* GBPozadavek;
    QRadioButton* RbPozadavky[4];
    QLabel* lblPravidla;
    QLabel* lblText;
    QLabel* lblVarovani;
    QLabel* lblZbyvajiciCas;
    QLabel* lblPocetChyb;
    PlochaPsani* RichEdit;
    QTimer* TimCelkCas;
    QAction* Ukoncit1;

    void TimCelkCasTimer();
    void Ukoncit1Click();
    void done(int vysledek) override;
    void reject() override;

private:
    void vytvorPrvky(const std::optional<QString>& varovani);
    void FormActivate() override;
    int ocekavanyZnak() const override { return m_beh.psani().OcekavanyZnak(); }
    void ukazCas();
    // While the learner answers whether to end, the clock runs on: an exam cannot be
    // paused. Time that ran out meanwhile ends the exam with its verdict.
    bool potvrdUkonceni();

    // ReakcePsani
    void chybaZapoctena() override;
    void pipni() override;
    void konecTextu() override;

    Interakce& m_interakce;
    BehZkousky& m_beh;
    QString m_jmeno;
    bool m_ptaSe = false;
};
