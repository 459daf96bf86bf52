// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>

// The pictures of the copy exercise, drawn rather than shipped.

// A red exclamation mark on a transparent ground, 35 × 45: an error is pending.
QPixmap obrazekChyby();
