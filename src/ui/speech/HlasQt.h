// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/speech/Hlas.h"

#include <memory>

class QTextToSpeech;

// Qt's text to speech through speech-dispatcher, with the Czech voice (espeak-ng's on a
// Debian system). The engine starts with the first use, so a program that never speaks
// never starts speech-dispatcher.
class HlasQt : public Hlas {
public:
    HlasQt();
    ~HlasQt() override;

    bool dostupny() const override;
    void rekni(const QString& text) override;
    void zastav() override;
    // Whether the engine is speaking now.
    bool mluvi() const;

private:
    QTextToSpeech* engine() const;

    mutable std::unique_ptr<QTextToSpeech> m_engine;
};
