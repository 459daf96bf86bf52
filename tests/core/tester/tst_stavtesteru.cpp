// SPDX-License-Identifier: GPL-3.0-or-later
#include "FalesnyPovrch.h"

#include "core/tester/StavTesteru.h"

#include <QTest>

#include <optional>

namespace {

// The tester's rules driven as its window drives them: keys and ticks ('.'); the end of
// the text is judged.
struct Tester : ReakceTesteru {
    FalesnyPovrch povrch;
    StavTesteru stav{povrch, *this};
    std::optional<VysledekTestu> vysledek;
    int zacatku = 0;

    explicit Tester(const QByteArray& text, NastaveniTestu nastaveni = {100, 20})
    {
        povrch.obsah = text;
        stav.nastavObtiznost(nastaveni);
        stav.naPrvniZnak();
    }

    void hraj(const QByteArray& skript)
    {
        for (char krok : skript) {
            if (krok == '.')
                stav.sekunda();
            else
                stav.stisk(static_cast<unsigned char>(krok));
        }
    }

    void zacatekBehu() override { ++zacatku; }
    void konecTextu() override { vysledek = stav.vyhodnot(); }
};

} // namespace

class TestStavTesteru : public QObject {
    Q_OBJECT

private slots:
    void prvniKlavesaZacneBeh()
    {
        Tester t("ab\r\n");
        QVERIFY(!t.stav.Bezi());
        t.hraj("x");
        QVERIFY(t.stav.Bezi());
        t.hraj("a");
        QCOMPARE(t.zacatku, 1);
        QCOMPARE(t.stav.psani().PocetChyb, 1);
        QCOMPARE(t.stav.psani().PocetUhozu, 1 - 20);
    }

    // The verdict takes the speed at the last key, not the one the last tick showed.
    void verdiktZRychlostiNaKonci_data()
    {
        QTest::addColumn<QByteArray>("skript");
        QTest::addColumn<int>("sekundy");
        QTest::addColumn<int>("rychlost");
        QTest::addColumn<bool>("splneno");
        QTest::newRow("under a second counts as one") << QByteArray("ab") << 1 << 120 << true;
        QTest::newRow("after the last tick") << QByteArray("a.b") << 1 << 120 << true;
        QTest::newRow("too slow") << QByteArray("a..b") << 2 << 60 << false;
    }
    void verdiktZRychlostiNaKonci()
    {
        QFETCH(QByteArray, skript);
        Tester t("ab\r\n", {100, 20});
        t.hraj(skript);
        QVERIFY(t.vysledek);
        QTEST(int(t.vysledek->Sekundy), "sekundy");
        QTEST(t.vysledek->CisteZaMinutu, "rychlost");
        QTEST(t.stav.ZobrazenaRychlost(), "rychlost");
        QTEST(t.vysledek->Splneno, "splneno");
        QVERIFY(!t.stav.Bezi());
    }

    void sekundaUkazeRychlost()
    {
        Tester t("abc\r\n");
        t.hraj("a.");
        QCOMPARE(t.stav.ZobrazenaRychlost(), 60);
        t.hraj("b");
        QCOMPARE(t.stav.ZobrazenaRychlost(), 60); // not recomputed on a key
    }

    void restart()
    {
        Tester t("\r\nab\r\n");
        QCOMPARE(t.stav.psani().Pozice, 3); // empty lines that open a text are never typed
        t.hraj("xa.");
        t.stav.restart();
        QVERIFY(!t.stav.Bezi());
        QCOMPARE(t.stav.psani().Pozice, 3);
        QCOMPARE(t.stav.psani().PocetChyb, 0);
        QCOMPARE(t.stav.psani().PocetUhozu, 0);
        QCOMPARE(t.stav.psani().Sekundy, 0);
        QCOMPARE(t.stav.ZobrazenaRychlost(), 0);
        t.hraj("a");
        QCOMPARE(t.zacatku, 2);
    }

    void nicKOpsani()
    {
        Tester t("\r\n\r\n");
        QVERIFY(!t.stav.PrijimaKlavesy());
        t.hraj("a");
        QCOMPARE(t.zacatku, 0);
    }

    // The share of the text typed, as the progress bar and the percentage show it.
    void podilHotovo_data()
    {
        QTest::addColumn<QByteArray>("napsano");
        QTest::addColumn<int>("sirka");
        QTest::addColumn<int>("procent");
        QTest::newRow("nothing") << QByteArray() << 31 << 12; // the cursor stands on the first of 8
        QTest::newRow("three") << QByteArray("abc") << 125 << 50;
        QTest::newRow("all") << QByteArray("abcdefg") << 250 << 100;
    }
    void podilHotovo()
    {
        QFETCH(QByteArray, napsano);
        Tester t("abcdefg\r\n");
        t.hraj(napsano);
        QTEST(int(t.stav.podilHotovo(250)), "sirka");
        QTEST(int(t.stav.podilHotovo(100)), "procent");
    }
};

QTEST_APPLESS_MAIN(TestStavTesteru)
#include "tst_stavtesteru.moc"
