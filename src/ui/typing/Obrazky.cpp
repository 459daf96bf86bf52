// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/typing/Obrazky.h"

#include "ui/platform/IkonyTlacitek.h"

#include <QPainter>
#include <QPainterPath>

QPixmap obrazekChyby()
{
    QPixmap obrazek = prazdnyObrazek(35, 45);
    QPainter malir(&obrazek);
    malir.setRenderHint(QPainter::Antialiasing);
    // A dark red 1.5 px outline and a red fill, with antialiasing to smooth the slanted edges.
    malir.setPen(QPen(QColor(128, 0, 0), 1.5));
    malir.setBrush(QColor(255, 0, 0));
    // The stroke narrows downwards, the dot sits under it.
    QPainterPath tah;
    // The stroke is a trapezoid, 15 px wide at y 3 and 6 px wide at y 31. The stroke and the 10×9
    // dot are both centred on x 17.5.
    tah.moveTo(10, 3);
    tah.lineTo(25, 3);
    tah.lineTo(20.5, 31);
    tah.lineTo(14.5, 31);
    tah.closeSubpath();
    malir.drawPath(tah);
    malir.drawEllipse(QRectF(12.5, 34, 10, 9));
    return obrazek;
}
