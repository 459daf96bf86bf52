// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>

class QWidget;

// The fixed single border with a close box (and no other button) of most dialogs.
inline constexpr Qt::WindowFlags PevnyRamecSeZavrenim =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// Every window of the program has a fixed client area and opens in the middle of the
// screen. Call once the window's size is set.
void vycentrujNaObrazovce(QWidget& okno);
