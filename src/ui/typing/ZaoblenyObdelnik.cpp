// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/typing/ZaoblenyObdelnik.h"

#include <QPainter>

#include <algorithm>

// Paints a rounded rectangle filled with m_vypln under a 2 px black pen. The shape is inset 1 px
// so the outline stays inside the widget, and the corner radius is a quarter of the shorter side,
// for example 5 for a widget 22 px tall.
ZaoblenyObdelnik::ZaoblenyObdelnik(QColor vypln, QWidget* rodic) : QWidget(rodic), m_vypln(vypln)
{
}

void ZaoblenyObdelnik::nastavVypln(QColor vypln)
{
    m_vypln = vypln;
    update();
}

void ZaoblenyObdelnik::paintEvent(QPaintEvent*)
{
    QPainter malir(this);
    malir.setRenderHint(QPainter::Antialiasing);
    malir.setPen(QPen(Qt::black, 2));
    malir.setBrush(m_vypln);
    const QRectF obdelnik = QRectF(rect()).adjusted(1, 1, -1, -1);
    const qreal polomer = std::min(obdelnik.width(), obdelnik.height()) / 4;
    malir.drawRoundedRect(obdelnik, polomer, polomer);
}
