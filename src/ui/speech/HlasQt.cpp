// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/speech/HlasQt.h"

#include <QLocale>
#include <QTextToSpeech>

namespace {

const QString Speechd = QStringLiteral("speechd");

} // namespace

HlasQt::HlasQt() = default;
HlasQt::~HlasQt() = default;

QTextToSpeech* HlasQt::engine() const
{
    if (!m_engine && QTextToSpeech::availableEngines().contains(Speechd)) {
        m_engine = std::make_unique<QTextToSpeech>(Speechd);
        m_engine->setLocale(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    }
    return m_engine.get();
}

bool HlasQt::dostupny() const
{
    const QTextToSpeech* hlas = engine();
    return hlas && hlas->state() != QTextToSpeech::Error;
}

void HlasQt::rekni(const QString& text)
{
    if (QTextToSpeech* hlas = engine(); hlas && !text.isEmpty()) {
        hlas->stop();
        hlas->say(text);
    }
}

void HlasQt::zastav()
{
    if (m_engine)
        m_engine->stop();
}
