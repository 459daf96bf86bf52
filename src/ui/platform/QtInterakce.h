// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/platform/Interakce.h"

// The real dialogs and the real beep.
class QtInterakce : public Interakce {
public:
    // Every method except pipni opens a modal dialog over rodic and returns only once it has
    // closed.
    void chyba(QWidget* rodic, const QString& text) override;
    bool varovani(QWidget* rodic, const QString& text) override;
    bool varovaniVychoziNe(QWidget* rodic, const QString& text) override;
    bool potvrzeni(QWidget* rodic, const QString& text) override;
    void zprava(QWidget* rodic, const QString& text) override;
    // Returns an empty string when cancelled, as ulozSoubor does.
    QString otevriSoubor(QWidget* rodic, const QString& slozka, const QString& filtr) override;
    QString ulozSoubor(QWidget* rodic, const QString& slozka, const QString& filtr,
                       const QString& pripona) override;
    // nullopt means the dialog was cancelled; an empty password confirmed with OK comes back as an
    // empty string, not nullopt.
    std::optional<QColor> vyberBarvu(QWidget* rodic, const QColor& vychozi) override;
    // False when the print dialog is cancelled.
    bool tiskni(QWidget* rodic, const QTextDocument& dokument) override;
    std::optional<QString> heslo(QWidget* rodic, const QString& text) override;
    // The system beep, given for refused keys.
    void pipni() override;
};

// The caption of plain message boxes.
inline const QString NazevProgramu = QStringLiteral("Ťukal");
