// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tester/ObtiznostTestu.h"

#include <QTest>

// The presets and the number boxes of the difficulty dialog.
class TestObtiznostTestu : public QObject {
    Q_OBJECT

private slots:
    void predvolby()
    {
        using N = NastaveniTestu;
        // The pairs are the requirement and the penalty, in that order, and the five presets rise
        // in both.
        QCOMPARE(obtiznost::Stupne,
                 (std::array{N{60, 3}, N{90, 7}, N{120, 10}, N{160, 20}, N{200, 50}}));
    }

    // Only the value an empty box reads as is replaced; any other stays for the range check.
    void opusteniPole_data()
    {
        QTest::addColumn<bool>("prvniPole");
        QTest::addColumn<int>("hodnota");
        QTest::addColumn<int>("poOpusteni");
        // In the first box -1000 reads as empty and becomes 100. In the second box -1 reads as
        // empty and becomes 10. A value next to either one is left as it is.
        QTest::newRow("first empty") << true << -1000 << 100;
        QTest::newRow("first -999 stays") << true << -999 << -999;
        QTest::newRow("first -1 stays") << true << -1 << -1;
        QTest::newRow("second empty") << false << -1 << 10;
        QTest::newRow("second 0 stays") << false << 0 << 0;
        QTest::newRow("second -1000 stays") << false << -1000 << -1000;
    }
    void opusteniPole()
    {
        QFETCH(bool, prvniPole);
        QFETCH(int, hodnota);
        // prvniPole picks which box's rule is tested.
        QTEST(prvniPole ? obtiznost::poOpusteniNaSplneni(hodnota)
                        : obtiznost::poOpusteniZaChybu(hodnota),
              "poOpusteni");
    }

    void nastaveniZPoli_data()
    {
        QTest::addColumn<int>("naSplneni");
        QTest::addColumn<int>("zaChybu");
        QTest::addColumn<int>("pozadavek");
        QTest::addColumn<int>("penale");
        QTest::newRow("as they read") << 150 << 20 << 150 << 20;
        // zPoli keeps values above the boxes' range, and turns every negative value, including the
        // empty-box -1000, into 0.
        QTest::newRow("above the range kept") << 1500 << 1001 << 1500 << 1001;
        QTest::newRow("negative means none") << -50 << -1 << 0 << 0;
        QTest::newRow("an empty box means none") << -1000 << 0 << 0 << 0;
    }
    void nastaveniZPoli()
    {
        QFETCH(int, naSplneni);
        QFETCH(int, zaChybu);
        QFETCH(int, pozadavek);
        QFETCH(int, penale);
        QCOMPARE(obtiznost::zPoli(naSplneni, zaChybu),
                 (NastaveniTestu{static_cast<std::uint16_t>(pozadavek),
                                 static_cast<std::uint16_t>(penale)}));
    }
};

QTEST_APPLESS_MAIN(TestObtiznostTestu)
#include "tst_obtiznosttestu.moc"
