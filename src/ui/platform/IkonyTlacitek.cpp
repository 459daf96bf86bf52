// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/IkonyTlacitek.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

#include <initializer_list>

QPixmap prazdnyObrazek(int sirka, int vyska)
{
    // The application's ratio, e.g. 2: a request for 18 × 18 gives a 36 × 36 pixmap that still
    // counts as 18 × 18 logical pixels.
    const qreal pomer = qApp->devicePixelRatio();
    QPixmap obrazek(QSize(sirka, vyska) * pomer);
    obrazek.setDevicePixelRatio(pomer);
    // A new pixmap's contents are undefined, so it is cleared to show the button behind what is
    // drawn.
    obrazek.fill(Qt::transparent);
    return obrazek;
}

namespace {

QIcon nakresli(int velikost, const QColor& barva, qreal sirka,
               std::initializer_list<QPolygonF> tahy)
{
    QPixmap obrazek = prazdnyObrazek(velikost, velikost);
    QPainter malir(&obrazek);
    malir.setRenderHint(QPainter::Antialiasing);
    // The painter works in logical pixels, so the pen width and the points below need no scaling;
    // round caps soften stroke ends.
    malir.setPen(QPen(barva, sirka, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Each polygon is a separate open stroke, so the cross is two lines, not one path.
    for (const QPolygonF& tah : tahy)
        malir.drawPolyline(tah);
    return QIcon(obrazek);
}

} // namespace

QIcon ikonaOK()
{
    return nakresli(18, QColor(0, 128, 0), 3.2, {QPolygonF({{2.5, 9.5}, {7, 14.5}, {15.5, 3.5}})});
}

QIcon ikonaZrusit()
{
    return nakresli(18, QColor(192, 0, 0), 3.2,
                    {QPolygonF({{4, 4}, {14, 14}}), QPolygonF({{14, 4}, {4, 14}})});
}

QIcon ikonaRozsireni()
{
    return nakresli(16, QColor(64, 64, 64), 1.5,
                    {QPolygonF({{3, 4}, {7, 8}, {3, 12}}), QPolygonF({{8, 4}, {12, 8}, {8, 12}})});
}
