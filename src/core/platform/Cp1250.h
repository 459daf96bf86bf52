// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Every text the program keeps (course, tests, profiles) is Windows-1250, one byte a
// character. These conversions are the only place where such bytes meet Unicode.
namespace cp1250 {

// The character of one byte. Bytes the code page leaves undefined (0x81, 0x83, 0x88,
// 0x90, 0x98) map to the C1 control of the same number, so decoding never loses a byte.
QChar znak(unsigned char bajt);

// The byte of one character, or -1 when the code page has no such character.
int bajt(char32_t znak);

QString naUnicode(QByteArrayView bajty);

// Characters the code page cannot hold become '?'; `vseZakodovano` tells whether any did.
QByteArray zUnicode(QStringView text, bool* vseZakodovano = nullptr);

} // namespace cp1250
