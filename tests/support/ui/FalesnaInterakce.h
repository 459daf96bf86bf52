// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/platform/Interakce.h"

#include <QList>
#include <QString>

#include <deque>

// Records every message box, dialog and beep, and answers from a script instead of
// waiting for a user. Each test builds its own.
class FalesnaInterakce : public Interakce {
public:
    enum class Druh { Chyba, Varovani, Potvrzeni, Zprava, Otevri, Uloz, Barva, Tisk, Heslo, Pipnuti };

    struct Volani {
        Druh druh;
        // message text, the start folder of a file dialog, a printed document's plain text
        QString text;
    };

    // Answers for the Yes/No boxes, in order; without one, the answer is No.
    std::deque<bool> odpovedi;
    // Answers for file dialogs and colour pickers, in order; without one, Cancel.
    std::deque<QString> soubory;
    std::deque<QColor> barvy;
    // Answers for password prompts, in order; without one, Cancel.
    std::deque<QString> hesla;
    // Whether the print dialog prints; by default it is cancelled.
    bool tisknout = false;

    QList<Volani> volani;
    QList<QColor> vychoziBarvy; // what each colour picker opened on

    int pocet(Druh druh) const;
    QStringList texty(Druh druh) const;
    QStringList zpravy() const; // texts of every message box, in order

    void chyba(QWidget* rodic, const QString& text) override;
    bool varovani(QWidget* rodic, const QString& text) override;
    // Recorded as a warning.
    bool varovaniVychoziNe(QWidget* rodic, const QString& text) override;
    bool potvrzeni(QWidget* rodic, const QString& text) override;
    void zprava(QWidget* rodic, const QString& text) override;
    QString otevriSoubor(QWidget* rodic, const QString& slozka, const QString& filtr) override;
    QString ulozSoubor(QWidget* rodic, const QString& slozka, const QString& filtr,
                       const QString& pripona) override;
    std::optional<QColor> vyberBarvu(QWidget* rodic, const QColor& vychozi) override;
    // Recorded with the document's plain text.
    bool tiskni(QWidget* rodic, const QTextDocument& dokument) override;
    std::optional<QString> heslo(QWidget* rodic, const QString& text) override;
    void pipni() override;

private:
    bool odpoved();
};
