// SPDX-License-Identifier: GPL-3.0-or-later
#include "NahodaPodlePoradi.h"

#include "core/typing/StavDrilu.h"

#include <QTest>

#include <deque>

namespace {

using Udalost = StavDrilu::Udalost;

// A drill whose characters come in the order of `indexy` (indices into the set), then
// the first one of the set.
struct Dril {
    StavDrilu stav;

    explicit Dril(const QByteArray& znaky, std::deque<int> indexy = {})
        : stav(nahodaPodlePoradi(std::move(indexy)))
    {
        stav.zacni(znaky);
    }

    // The right key and the end of the pause after it; false when a key was not taken
    // as right.
    bool spravne(int kolikrat)
    {
        for (int i = 0; i < kolikrat; ++i) {
            if (stav.stisk(stav.OcekavanyZnak()) != Udalost::Spravne)
                return false;
            stav.konecPauzy();
        }
        return true;
    }
};

} // namespace

class TestStavDrilu : public QObject {
    Q_OBJECT

private slots:
    // The first character waits untimed: a wrong key there counts nothing.
    void prvniZnakBezCasu()
    {
        Dril d("abc", {1});
        QCOMPARE(d.stav.OcekavanyZnak(), int('b'));
        QVERIFY(!d.stav.CasBezi() && !d.stav.Pauza());
        QCOMPARE(d.stav.stisk('x'), Udalost::Nic);
        QCOMPARE(d.stav.CisloPokusu(), 1);
        QCOMPARE(d.stav.stisk('b'), Udalost::Spravne);
        QVERIFY(d.stav.Pauza() && !d.stav.CasBezi());
        QCOMPARE(d.stav.OcekavanyZnak(), -1);
        QCOMPARE(d.stav.stisk('a'), Udalost::Nic); // nothing matches during the pause
        d.stav.konecPauzy();
        QVERIFY(d.stav.CasBezi() && !d.stav.Pauza());
        QCOMPARE(d.stav.OcekavanyZnak(), int('a'));
        QCOMPARE(d.stav.PocetSpravnych(), std::uint16_t(1));
    }

    // A wrong key on a timed character starts a new attempt once; the character then
    // waits untimed and more wrong keys count nothing.
    void chybaZacinaNovyPokus()
    {
        Dril d("ab");
        QVERIFY(d.spravne(3));
        d.stav.tik();
        QCOMPARE(d.stav.stisk('x'), Udalost::Chyba);
        QCOMPARE(d.stav.CisloPokusu(), 2);
        QCOMPARE(d.stav.PocetSpravnych(), std::uint16_t(0));
        QVERIFY(!d.stav.CasBezi());
        QCOMPARE(d.stav.ZbyvajiciCas(), 9); // stays where the clock stopped
        QCOMPARE(d.stav.stisk('x'), Udalost::Nic);
        QCOMPARE(d.stav.CisloPokusu(), 2);
        QCOMPARE(d.stav.stisk('a'), Udalost::Spravne);
        QCOMPARE(d.stav.ZbyvajiciCas(), StavDrilu::PlnyCas);
    }

    // The tenth tick misses the character: a new one replaces it, untimed.
    void casVyprsi()
    {
        Dril d("ab", {0, 0, 1});
        QVERIFY(d.spravne(1));
        for (int i = 0; i < StavDrilu::PlnyCas - 1; ++i)
            QCOMPARE(d.stav.tik(), Udalost::Nic);
        QCOMPARE(d.stav.tik(), Udalost::Chyba);
        QCOMPARE(d.stav.OcekavanyZnak(), int('b'));
        QCOMPARE(d.stav.CisloPokusu(), 2);
        QCOMPARE(d.stav.ZbyvajiciCas(), 0);
        QVERIFY(!d.stav.CasBezi());
        QCOMPARE(d.stav.stisk('b'), Udalost::Spravne);
        d.stav.konecPauzy();
        QCOMPARE(d.stav.ZbyvajiciCas(), StavDrilu::PlnyCas);
    }

    void ctrnactZaSebouSplni()
    {
        Dril d("a b");
        QVERIFY(d.spravne(StavDrilu::PotrebnychSpravnych - 1));
        QCOMPARE(d.stav.stisk(d.stav.OcekavanyZnak()), Udalost::Splneno);
        QVERIFY(!d.stav.Pauza() && !d.stav.CasBezi());
        QCOMPARE(d.stav.CisloPokusu(), 1);
    }

    // A space of the set is typed with the space bar, an underscore with Shift: neither
    // key stands for the other.
    void mezeraAPodtrzitko()
    {
        Dril d(" ");
        QCOMPARE(d.stav.OcekavanyZnak(), int(' '));
        QCOMPARE(d.stav.stisk(' '), Udalost::Spravne);
        d.stav.konecPauzy();
        QCOMPARE(d.stav.stisk('_'), Udalost::Chyba);
        Dril p("_");
        QCOMPARE(p.stav.OcekavanyZnak(), int('_'));
        QCOMPARE(p.stav.stisk('_'), Udalost::Spravne);
        p.stav.konecPauzy();
        QCOMPARE(p.stav.stisk(' '), Udalost::Chyba);
    }

    // Each tick takes 50 ms for every stroke the character costs and one more; a
    // character that costs none keeps the interval of the one before.
    void intervalTiku_data()
    {
        QTest::addColumn<QByteArray>("znaky");
        QTest::addColumn<int>("interval");
        QTest::newRow("before any weighed character") << QByteArray("\t") << 100;
        QTest::newRow("a: 1 stroke") << QByteArray("a") << 100;
        QTest::newRow("A: 2 strokes") << QByteArray("A") << 150;
        QTest::newRow("Á: 3 strokes") << QByteArray("\xC1") << 200;
        QTest::newRow("Č: 4 strokes") << QByteArray("\xC8") << 250;
        QTest::newRow("tab after Č") << QByteArray("\xC8\t") << 250;
    }
    void intervalTiku()
    {
        QFETCH(QByteArray, znaky);
        std::deque<int> poradi;
        for (int i = 0; i < znaky.size(); ++i)
            poradi.push_back(i);
        Dril d(znaky, poradi);
        QVERIFY(d.spravne(static_cast<int>(znaky.size()) - 1));
        QTEST(d.stav.IntervalTiku(), "interval");
    }

    void prazdnaSadaNicNeukaze()
    {
        Dril d("");
        QCOMPARE(d.stav.OcekavanyZnak(), -1);
        d.stav.konecPauzy();
        QCOMPARE(d.stav.OcekavanyZnak(), -1);
    }
};

QTEST_APPLESS_MAIN(TestStavDrilu)
#include "tst_stavdrilu.moc"
