// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Interakce;
class QWidget;

// The teacher's password of the class folder (optional): once set, deleting or replacing
// another learner, skipping exercises and the class overview ask for it. It guards
// against a classmate's mischief, not against someone who can change the folder's files.
// Hashed with libsodium's Argon2id, which the core does not link.
namespace ucitel {

// Whether the command may go on: yes without a password, otherwise when the one typed
// is right. A wrong one is refused with a message; a cancelled prompt says nothing.
bool povol(Interakce& interakce, QWidget* rodic, const QString& cinnost);

// "Nastavit heslo učitele...": the new password typed twice; an empty one removes it.
void nastavHeslo(Interakce& interakce, QWidget* rodic);

} // namespace ucitel
