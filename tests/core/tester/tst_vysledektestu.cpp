// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/history/ZaznamHistorie.h"
#include "core/tester/VysledekTestu.h"
#include "core/typing/Chybovost.h"

#include <QTest>

// The figures and the verdict of a finished free test.
class TestVysledekTestu : public QObject {
    Q_OBJECT

private slots:
    void cisla_data()
    {
        QTest::addColumn<int>("sekundy");
        QTest::addColumn<int>("ciste");
        QTest::addColumn<int>("chyby");
        QTest::addColumn<int>("zaChybu");
        QTest::addColumn<int>("hrube");
        QTest::addColumn<int>("cisteZaMinutu");
        QTest::addColumn<int>("hrubeZaMinutu");
        QTest::addColumn<QString>("chybovost");

        QTest::newRow("worked example") << 50 << 200 << 4 << 10 << 240 << 240 << 288 << "1,67";
        QTest::newRow("no errors") << 60 << 300 << 0 << 20 << 300 << 300 << 300 << "0";
        QTest::newRow("negative net total") << 60 << -30 << 3 << 20 << 30 << -30 << 30 << "10";
        QTest::newRow("two decimals") << 60 << 262 << 44 << 2 << 350 << 262 << 350 << "12,57";
        QTest::newRow("trailing zero dropped")
            << 60 << 190 << 3 << 20 << 250 << 190 << 250 << "1,2";
        QTest::newRow("a half goes to even") << 60 << 12 << 1 << 20 << 32 << 12 << 32 << "3,12";
        QTest::newRow("every stroke an error") << 60 << -95 << 5 << 20 << 5 << -95 << 5 << "100";
        QTest::newRow("one stroke in 8 s") << 8 << 1 << 0 << 20 << 1 << 7 << 7 << "0";
        // Nothing stroke-weighted typed: the errors count against one stroke.
        QTest::newRow("no gross strokes") << 10 << -40 << 2 << 20 << 0 << -240 << 0 << "200";
        QTest::newRow("nothing at all") << 10 << 0 << 0 << 20 << 0 << 0 << 0 << "0";
    }

    void cisla()
    {
        QFETCH(int, sekundy);
        QFETCH(int, ciste);
        QFETCH(int, chyby);
        QFETCH(int, zaChybu);
        const VysledekTestu v = vyhodnotTest(static_cast<std::uint16_t>(sekundy), ciste, chyby,
                                             {100, static_cast<std::uint16_t>(zaChybu)});
        QTEST(v.HrubeUhozy, "hrube");
        QTEST(v.CisteZaMinutu, "cisteZaMinutu");
        QTEST(v.HrubeZaMinutu, "hrubeZaMinutu");
        QTEST(formatChybovosti(v.ChybovostSetiny, QStringLiteral(",")), "chybovost");
    }

    // The result dialog and the learner's history show one error rate: 9 errors in 800
    // strokes is 1,13 % in both (the quotient first, as the result has always counted).
    void chybovostVHistoriiJakoVeVysledku()
    {
        const NastaveniTestu bezPenalizace{100, 0};
        QCOMPARE(vyhodnotTest(60, 800, 9, bezPenalizace).ChybovostSetiny, 113);
        for (std::int32_t hrube = 1; hrube <= 1000; ++hrube) {
            for (std::int32_t chyby = 0; chyby <= 20; ++chyby) {
                historie::Zaznam z;
                z.uhozy = hrube;
                z.chyby = chyby;
                const std::int64_t vysledek =
                    vyhodnotTest(60, hrube, chyby, bezPenalizace).ChybovostSetiny;
                if (historie::chybovostSetiny(z) != vysledek)
                    QFAIL(qPrintable(QStringLiteral("%1 of %2").arg(chyby).arg(hrube)));
            }
        }
    }

    // Passed when the net speed reaches the requirement: the gross speed does not count.
    void verdikt_data()
    {
        QTest::addColumn<int>("ciste");
        QTest::addColumn<int>("pozadovano");
        QTest::addColumn<bool>("splneno");
        QTest::newRow("reached exactly") << 100 << 100 << true;
        QTest::newRow("one short") << 99 << 100 << false;
        QTest::newRow("gross would reach it") << 90 << 100 << false;
        QTest::newRow("nothing required") << 0 << 0 << true;
        QTest::newRow("negative against nothing required") << -1 << 0 << false;
    }

    void verdikt()
    {
        QFETCH(int, ciste);
        QFETCH(int, pozadovano);
        // One minute, so the strokes are the speed; one error of 20 lifts the gross speed.
        const VysledekTestu v =
            vyhodnotTest(60, ciste, 1, {static_cast<std::uint16_t>(pozadovano), 20});
        QCOMPARE(v.CisteZaMinutu, ciste);
        QTEST(v.Splneno, "splneno");
    }
};

QTEST_APPLESS_MAIN(TestVysledekTestu)
#include "tst_vysledektestu.moc"
