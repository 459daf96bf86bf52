// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/platform/Interakce.h"

// Answers No to every question and Cancel to every dialog: a window measured opens and
// shows, nothing more.
class TichaInterakce : public Interakce {
public:
    void chyba(QWidget*, const QString&) override {}
    bool varovani(QWidget*, const QString&) override { return false; }
    bool varovaniVychoziNe(QWidget*, const QString&) override { return false; }
    bool potvrzeni(QWidget*, const QString&) override { return false; }
    void zprava(QWidget*, const QString&) override {}
    QString otevriSoubor(QWidget*, const QString&, const QString&) override { return {}; }
    QString ulozSoubor(QWidget*, const QString&, const QString&, const QString&) override
    {
        return {};
    }
    std::optional<QColor> vyberBarvu(QWidget*, const QColor&) override { return std::nullopt; }
    bool tiskni(QWidget*, const QTextDocument&) override { return false; }
    std::optional<QString> heslo(QWidget*, const QString&) override { return std::nullopt; }
    void pipni() override {}
};
