// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/ObrazekProMeritko.h"

#include <QImage>
#include <QImageReader>
#include <QPixmap>

#include <cmath>

namespace {

// The scales the pictures are rendered for, with the endings of their files.
// The plain scale is a PNG, read without asking Qt's image plugins (which would load them
// all before the first window shows); the finer ones are JPEGs.
struct Vykresleni {
    qreal meritko;
    const char* pripona;
};
constexpr Vykresleni Vykreslena[] = {
    {1, ".png"}, {1.5, "@1.5x.jpg"}, {2, "@2x.jpg"}, {3, "@3x.jpg"}};

} // namespace

ObrazekProMeritko::ObrazekProMeritko(const QString& jmeno, QSize velikost, QWidget* rodic)
    : QLabel(rodic), m_jmeno(jmeno), m_velikost(velikost)
{
    resize(velikost);
    nactiProMeritko(devicePixelRatioF());
}

QString ObrazekProMeritko::souborProMeritko(const QString& jmeno, qreal pomerPixelu)
{
    // The smallest rendering with at least as many pixels as the screen gives: bringing
    // a picture down keeps it sharp, blowing one up does not.
    const char* pripona = Vykreslena[std::size(Vykreslena) - 1].pripona;
    for (const Vykresleni& v : Vykreslena) {
        if (v.meritko >= pomerPixelu - 0.001) {
            pripona = v.pripona;
            break;
        }
    }
    return jmeno + QLatin1String(pripona);
}

void ObrazekProMeritko::nactiProMeritko(qreal pomerPixelu)
{
    const QString soubor = souborProMeritko(m_jmeno, pomerPixelu);
    QImageReader cteni(soubor, soubor.endsWith(QLatin1String(".png")) ? "png" : "jpeg");
    cteni.setAutoDetectImageFormat(false);
    QImage obraz = cteni.read();
    const QSize naObrazovce(static_cast<int>(std::ceil(m_velikost.width() * pomerPixelu - 0.001)),
                            static_cast<int>(std::ceil(m_velikost.height() * pomerPixelu - 0.001)));
    if (!obraz.isNull() && obraz.size() != naObrazovce)
        obraz = obraz.scaled(naObrazovce, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPixmap obrazek = QPixmap::fromImage(obraz);
    obrazek.setDevicePixelRatio(pomerPixelu);
    setPixmap(obrazek);
}

void ObrazekProMeritko::paintEvent(QPaintEvent* udalost)
{
    if (!qFuzzyCompare(pixmap().devicePixelRatio(), devicePixelRatioF()))
        nactiProMeritko(devicePixelRatioF());
    QLabel::paintEvent(udalost);
}
