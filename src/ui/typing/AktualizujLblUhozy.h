// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/profile/Profil.h"

#include <cstdint>

class QLabel;

// Shows a speed in strokes per minute in `lbl` as a signed decimal number, in
// BarvaChybnych when it is below `pozadovanaRychlost` and in BarvaSpravnych when it
// reaches it.
void AktualizujLblUhozy(QLabel& lbl, std::int32_t rychlost, std::int32_t pozadovanaRychlost,
                        const SadaBarev& barvy);
