/*
 * Shows an SVG as a label's pixmap drawn for the current device pixel ratio. Each paint compares
 * the pixmap's ratio with the widget's and draws afresh only when they differ, as after moving to
 * a screen of another scale.
 */
#include "ui/platform/ObrazekSvg.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

ObrazekSvg::ObrazekSvg(const QString& svg, QSize velikost, QWidget* rodic)
    : QLabel(rodic), m_svg(svg), m_velikost(velikost)
{
    resize(velikost);
    vykresli(devicePixelRatioF());
}

void ObrazekSvg::vykresli(qreal pomerPixelu)
{
    QSvgRenderer zdroj(m_svg);
    // Rounded up, e.g. 25 logical pixels at a scale of 1.5 give 38, so the image never falls short
    // of the area.
    QImage obraz(static_cast<int>(std::ceil(m_velikost.width() * pomerPixelu)),
                 static_cast<int>(std::ceil(m_velikost.height() * pomerPixelu)),
                 QImage::Format_ARGB32_Premultiplied);
    obraz.fill(Qt::transparent);
    QPainter malir(&obraz);
    zdroj.render(&malir);
    // The painter must finish before the image is turned into a pixmap.
    malir.end();
    QPixmap obrazek = QPixmap::fromImage(obraz);
    obrazek.setDevicePixelRatio(pomerPixelu);
    setPixmap(obrazek);
}

void ObrazekSvg::paintEvent(QPaintEvent* udalost)
{
    // The window may have moved to a screen of another scale since the last drawing.
    if (!qFuzzyCompare(pixmap().devicePixelRatio(), devicePixelRatioF()))
        vykresli(devicePixelRatioF());
    QLabel::paintEvent(udalost);
}
