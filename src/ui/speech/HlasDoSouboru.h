// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/speech/Hlas.h"

#include <QString>

// A voice that writes down what it would say, one utterance a line (UTF-8), at the end
// of a file: what the learner would hear, checked from outside the program where no
// sound can be listened to. Chosen by TUKAL_ZAZNAM_HLASU naming the file.
class HlasDoSouboru : public Hlas {
public:
    explicit HlasDoSouboru(QString cesta);

    // The file named by TUKAL_ZAZNAM_HLASU, or empty when the real voice is to speak.
    static QString zProstredi();

    bool dostupny() const override { return true; }
    void rekni(const QString& text) override;
    void zastav() override {}

private:
    QString m_cesta;
};
