// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// `vzor` repeated and cut to exactly `velikost` bytes: texts of any size for measuring.
inline QByteArray opakujDoVelikosti(const QByteArray& vzor, qsizetype velikost)
{
    QByteArray text = vzor.repeated(velikost / vzor.size() + 1);
    text.truncate(velikost);
    return text;
}
