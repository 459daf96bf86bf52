#include "ui/typing/Obrazky.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

namespace {

// A transparent picture of `sirka` × `vyska` logical pixels with as many real pixels as
// the sharpest screen gives, so what is drawn on it stays sharp at any scale.
QPixmap prazdnyObrazek(int sirka, int vyska)
{
    const qreal pomer = qApp->devicePixelRatio();
    QPixmap obrazek(QSize(sirka, vyska) * pomer);
    obrazek.setDevicePixelRatio(pomer);
    obrazek.fill(Qt::transparent);
    return obrazek;
}

} // namespace

QPixmap obrazekChyby()
{
    QPixmap obrazek = prazdnyObrazek(35, 45);
    QPainter malir(&obrazek);
    malir.setRenderHint(QPainter::Antialiasing);
    malir.setPen(QPen(QColor(128, 0, 0), 1.5));
    malir.setBrush(QColor(255, 0, 0));
    // The stroke narrows downwards, the dot sits under it.
    QPainterPath tah;
    tah.moveTo(10, 3);
    tah.lineTo(25, 3);
    tah.lineTo(20.5, 31);
    tah.lineTo(14.5, 31);
    tah.closeSubpath();
    malir.drawPath(tah);
    malir.drawEllipse(QRectF(12.5, 34, 10, 9));
    return obrazek;
}

QIcon ikonaOK()
{
    QPixmap obrazek = prazdnyObrazek(18, 18);
    QPainter malir(&obrazek);
    malir.setRenderHint(QPainter::Antialiasing);
    malir.setPen(QPen(QColor(0, 128, 0), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    malir.drawPolyline(QPolygonF({QPointF(2.5, 9.5), QPointF(7, 14.5), QPointF(15.5, 3.5)}));
    return QIcon(obrazek);
}
