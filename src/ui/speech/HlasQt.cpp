// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/speech/HlasQt.h"

#include <QLocale>
#include <QStandardPaths>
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
    // Asked when the menu is built: it must not start the engine (and with it a
    // speech-dispatcher) for a learner who never uses it.
    if (m_engine)
        return m_engine->state() != QTextToSpeech::Error;
    return QTextToSpeech::availableEngines().contains(Speechd) &&
           !QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher")).isEmpty();
}

void HlasQt::rekni(const QString& text)
{
    if (QTextToSpeech* hlas = engine(); hlas && !text.isEmpty()) {
        hlas->stop();
        hlas->say(text);
    }
}

bool HlasQt::mluvi() const
{
    return m_engine && m_engine->state() == QTextToSpeech::Speaking;
}

void HlasQt::zastav()
{
    if (m_engine)
        m_engine->stop();
}
