// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/speech/Hlas.h"

#include <QStringList>

// A voice that records what it was asked to say instead of speaking, and can play a
// system without a speech engine.
class ZaznamovyHlas : public Hlas {
public:
    bool dostupny() const override { return dostupnyHlas; }
    void rekni(const QString& text) override { receno << text; }
    void zastav() override { ++zastaveni; }

    bool dostupnyHlas = true;
    QStringList receno;
    int zastaveni = 0;
};
