// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/ObrazekProMeritko.h"

#include <QImage>
#include <QTest>

#include <cmath>

// The background pictures are sharp at any screen scale: each scale gets the rendering
// with at least as many pixels as the screen has for it.
class TestObrazekProMeritko : public QObject {
    Q_OBJECT

private slots:
    void vykresleniProMeritko_data()
    {
        QTest::addColumn<qreal>("meritko");
        QTest::addColumn<QString>("soubor");
        QTest::newRow("1") << 1.0 << ":/obrazky/psaci-stroj.rgb32";
        QTest::newRow("1.25: the 1.5 one brought down") << 1.25 << ":/obrazky/psaci-stroj@1.5x.jpg";
        QTest::newRow("1.5") << 1.5 << ":/obrazky/psaci-stroj@1.5x.jpg";
        QTest::newRow("1.75: the 2 one brought down") << 1.75 << ":/obrazky/psaci-stroj@2x.jpg";
        QTest::newRow("2") << 2.0 << ":/obrazky/psaci-stroj@2x.jpg";
        QTest::newRow("3") << 3.0 << ":/obrazky/psaci-stroj@3x.jpg";
        QTest::newRow("4: the largest there is") << 4.0 << ":/obrazky/psaci-stroj@3x.jpg";
    }
    void vykresleniProMeritko()
    {
        QFETCH(qreal, meritko);
        QFETCH(QString, soubor);
        QCOMPARE(
            ObrazekProMeritko::souborProMeritko(QStringLiteral(":/obrazky/psaci-stroj"), meritko),
            soubor);
    }

    // Every rendering is there, at its scale's exact size.
    void vsechnaVykresleniJsouPribalena_data()
    {
        QTest::addColumn<QString>("jmeno");
        QTest::addColumn<QSize>("velikost");
        QTest::newRow("main window") << ":/obrazky/psaci-stroj" << QSize(510, 335);
        QTest::newRow("About window") << ":/obrazky/klavesnice" << QSize(510, 341);
    }
    void vsechnaVykresleniJsouPribalena()
    {
        QFETCH(QString, jmeno);
        QFETCH(QSize, velikost);
        // The plain scale is bare pixels made in the build from the committed PNG.
        const QImage prosty = ObrazekProMeritko::vykresleni(jmeno, velikost, 1);
        const QString png = QStringLiteral(OBRAZKY "/") + jmeno.section(QLatin1Char('/'), -1) +
                            QStringLiteral(".png");
        QCOMPARE(prosty, QImage(png).convertToFormat(QImage::Format_RGB32));
        for (qreal meritko : {1.5, 2.0, 3.0}) {
            const QImage obraz(ObrazekProMeritko::souborProMeritko(jmeno, meritko));
            QCOMPARE(obraz.size(), QSize(static_cast<int>(std::ceil(velikost.width() * meritko)),
                                         static_cast<int>(std::ceil(velikost.height() * meritko))));
        }
        ObrazekProMeritko obrazek(jmeno, velikost);
        QCOMPARE(obrazek.size(), velikost);
        QCOMPARE(obrazek.pixmap().deviceIndependentSize().toSize(), velikost);
    }
};

QTEST_MAIN(TestObrazekProMeritko)
#include "tst_obrazekprometritko.moc"
