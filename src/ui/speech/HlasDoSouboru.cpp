// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/speech/HlasDoSouboru.h"

#include <QFile>

HlasDoSouboru::HlasDoSouboru(QString cesta) : m_cesta(std::move(cesta)) {}

QString HlasDoSouboru::zProstredi()
{
    return qEnvironmentVariable("TUKAL_ZAZNAM_HLASU");
}

void HlasDoSouboru::rekni(const QString& text)
{
    // Opened for each line, so that whoever reads the file sees every line at once.
    QFile soubor(m_cesta);
    if (soubor.open(QIODevice::WriteOnly | QIODevice::Append))
        soubor.write(text.toUtf8() + '\n');
}
