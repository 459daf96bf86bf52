// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/typing/ParametryOpisu.h"

#include <QByteArray>

// The briefing above the text of a copy exercise: what the exercise of type 2 to 5
// asks, in Windows-1250 with CR LF between its lines, worded for its numbers. Other
// types have no briefing (empty).
QByteArray ZadaniCviceni(const ParametryOpisu& p);
