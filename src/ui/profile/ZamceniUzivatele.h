// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/profile/ZamekUzivatele.h"

#include <memory>

class Interakce;
class QWidget;

// The learner's lock for this program before it practises, renames or deletes them. When
// another program holds it, the learner is told which machine, and offered to take over
// the lock of a machine that has gone quiet. Nothing when the learner stays another's.
std::unique_ptr<ZamekUzivatele> zamkniUzivatele(Interakce& interakce, QWidget* rodic,
                                                const QString& polozka);
