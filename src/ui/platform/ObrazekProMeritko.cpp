// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/ObrazekProMeritko.h"

#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QResource>

#include <cmath>

namespace {

// The scales the pictures are rendered for, with the endings of their files.
// The plain scale is bare pixels in the screen's format, shown where they lie in the
// resources; the finer ones are JPEGs (read through Qt's image plugins).
struct Vykresleni {
    qreal meritko;
    const char* pripona;
};
constexpr Vykresleni Vykreslena[] = {
    {1, ".rgb32"}, {1.5, "@1.5x.jpg"}, {2, "@2x.jpg"}, {3, "@3x.jpg"}};

QImage holePixely(const QString& soubor, QSize pixely)
{
    const QResource zdroj(soubor);
    const qint64 ocekavano = qint64(pixely.width()) * pixely.height() * 4;
    if (!zdroj.isValid() || zdroj.compressionAlgorithm() != QResource::NoCompression ||
        zdroj.size() != ocekavano)
        return {};
    return QImage(zdroj.data(), pixely.width(), pixely.height(), QImage::Format_RGB32);
}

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

QImage ObrazekProMeritko::vykresleni(const QString& jmeno, QSize velikost, qreal pomerPixelu)
{
    const QString soubor = souborProMeritko(jmeno, pomerPixelu);
    QImage obraz;
    if (soubor.endsWith(QLatin1String(".rgb32"))) {
        obraz = holePixely(soubor, velikost);
    } else {
        QImageReader cteni(soubor, "jpeg");
        cteni.setAutoDetectImageFormat(false);
        obraz = cteni.read();
    }
    const QSize naObrazovce(static_cast<int>(std::ceil(velikost.width() * pomerPixelu - 0.001)),
                            static_cast<int>(std::ceil(velikost.height() * pomerPixelu - 0.001)));
    if (!obraz.isNull() && obraz.size() != naObrazovce)
        obraz = obraz.scaled(naObrazovce, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    obraz.setDevicePixelRatio(pomerPixelu);
    return obraz;
}

void ObrazekProMeritko::nactiProMeritko(qreal pomerPixelu)
{
    // Handed over, not copied: a pixmap in the screen's format keeps the pixels where
    // they are.
    setPixmap(QPixmap::fromImage(vykresleni(m_jmeno, m_velikost, pomerPixelu)));
}

void ObrazekProMeritko::paintEvent(QPaintEvent* udalost)
{
    if (!qFuzzyCompare(pixmap().devicePixelRatio(), devicePixelRatioF()))
        nactiProMeritko(devicePixelRatioF());
    QLabel::paintEvent(udalost);
}
