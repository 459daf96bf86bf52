// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/typing/RychlostUhozu.h"
#include "ui/typing/AktualizujLblUhozy.h"

#include <QLabel>
#include <QTest>

class TestAktualizujLblUhozy : public QObject {
    Q_OBJECT

private slots:
    // Each row gives strokes, seconds and the required rate, then the expected text and colour.
    // The rate is at or above the requirement for green and below it for red. For example, 1
    // stroke in 8 s is 7.5 a minute; it is shown as 7 with the fraction dropped, and 7 meets a
    // requirement of 7.
    void rychlostABarva_data()
    {
        QTest::addColumn<int>("uhozu");
        QTest::addColumn<int>("sekundy");
        QTest::addColumn<int>("pozadovana");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("barva");
        QTest::newRow("reached exactly") << 100 << 60 << 100 << "100" << QColor(Qt::green);
        QTest::newRow("one below") << 99 << 60 << 100 << "99" << QColor(Qt::red);
        QTest::newRow("negative with a minus") << -30 << 60 << 0 << "-30" << QColor(Qt::red);
        QTest::newRow("1 in 8 gives 7") << 1 << 8 << 7 << "7" << QColor(Qt::green);
    }
    void rychlostABarva()
    {
        QFETCH(int, uhozu);
        QFETCH(int, sekundy);
        QFETCH(int, pozadovana);
        QFETCH(QString, text);
        QFETCH(QColor, barva);
        // The label starts as "0", so an unchanged label fails every row. With a
        // default-constructed SadaBarev, the expected colours are plain Qt green and red.
        QLabel lbl(QStringLiteral("0"));
        AktualizujLblUhozy(lbl, RychlostUhozu(uhozu, static_cast<std::uint16_t>(sekundy)),
                           pozadovana, SadaBarev{});
        QCOMPARE(lbl.text(), text);
        QCOMPARE(lbl.palette().color(QPalette::WindowText), barva);
    }
};

QTEST_MAIN(TestAktualizujLblUhozy)
#include "tst_aktualizujlbluhozy.moc"
