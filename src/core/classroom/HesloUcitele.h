// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Where the teacher's password of a class folder is kept: never the password, only its
// slow salted hash as the hashing library writes it ("$argon2id$..."), in the section
// "Ucitel" of "Uzivatele/Trida.ini". The windows hash and compare; the core only keeps.
namespace ucitel {

inline const QString SouborTridy = QStringLiteral("Uzivatele/Trida.ini");

// The stored hash; empty when no password is set. A file that cannot be read counts as
// none set only when it is missing: one that is there but unreadable throws ChybaSouboru,
// so a damaged folder never opens the teacher's commands to everyone.
QByteArray nactiOtisk();
// Stores the hash; an empty one removes the password. Throws ChybaSouboru.
void zapisOtisk(const QByteArray& otisk);

} // namespace ucitel
