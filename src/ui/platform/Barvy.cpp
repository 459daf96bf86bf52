// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/Barvy.h"

#include <QWidget>

// Changes only the WindowText role of the widget's palette, so its other colours stay; `barva` is
// in profile order, red in the lowest byte.
void nastavBarvuTextu(QWidget& prvek, std::uint32_t barva)
{
    QPalette paleta = prvek.palette();
    paleta.setColor(QPalette::WindowText, barvaZProfilu(barva));
    prvek.setPalette(paleta);
}

void nastavBarvuPozadi(QWidget& prvek, std::uint32_t barva)
{
    QPalette paleta = prvek.palette();
    paleta.setColor(QPalette::Window, barvaZProfilu(barva));
    prvek.setPalette(paleta);
    // Without auto-fill a plain widget leaves its background unpainted, and the Window colour
    // would not show.
    prvek.setAutoFillBackground(true);
}
