// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/ObrazkyAplikace.h"

#include <QImageReader>

QPixmap obrazekAplikace(const QString& jmeno)
{
    // The name "x" reads ":/obrazky/x.png" from resources. A failed read gives a null pixmap.
    QImageReader cteni(QStringLiteral(":/obrazky/%1.png").arg(jmeno), "png");
    cteni.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(cteni.read());
}
