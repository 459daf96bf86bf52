// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform/Zaokrouhleni.h"
#include "core/typing/RychlostUhozu.h"

#include <QRandomGenerator>
#include <QTest>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

// The integer arithmetic that stands for the 64-bit significand. Its results are fixed
// by a table; where the compiler's long double is the x87 extended format, every step
// is also checked against it, bit for bit.
class TestZaokrouhleni : public QObject {
    Q_OBJECT

    static constexpr quint64 Na(int n) { return quint64{1} << n; }

private slots:
    // Strokes per minute: strokes ÷ (seconds ÷ 60), each division on 64 bits.
    void rychlost_data()
    {
        QTest::addColumn<int>("uhozy");
        QTest::addColumn<int>("sekundy");
        QTest::addColumn<int>("rychlost");
        QTest::newRow("1 in 8 s: 8/60 rounds up, so 7.4999… gives 7") << 1 << 8 << 7;
        QTest::newRow("5 in 120 s: 2.5, half to even") << 5 << 120 << 2;
        QTest::newRow("7 in 120 s: 3.5, half to even") << 7 << 120 << 4;
        QTest::newRow("3 in 120 s: 1.5") << 3 << 120 << 2;
        QTest::newRow("1 in 1 s") << 1 << 1 << 60;
        QTest::newRow("100 in 7 s") << 100 << 7 << 857;
        QTest::newRow("negative net strokes, half to even") << -5 << 120 << -2;
        QTest::newRow("-7 in 120 s") << -7 << 120 << -4;
        QTest::newRow("nothing typed") << 0 << 30 << 0;
    }

    void rychlost()
    {
        QFETCH(int, uhozy);
        QFETCH(int, sekundy);
        QFETCH(int, rychlost);
        QCOMPARE(RychlostUhozu(uhozy, static_cast<std::uint16_t>(sekundy)), rychlost);
    }

    // Values exactly on a half and one unit in the last place beside it.
    void polovina_data()
    {
        QTest::addColumn<quint64>("citatel");
        QTest::addColumn<quint64>("jmenovatel");
        QTest::addColumn<bool>("zaporne");
        QTest::addColumn<qint64>("vysledek");
        QTest::newRow("0.5") << quint64{1} << quint64{2} << false << qint64{0};
        QTest::newRow("1.5") << quint64{3} << quint64{2} << false << qint64{2};
        QTest::newRow("2.5") << quint64{5} << quint64{2} << false << qint64{2};
        QTest::newRow("-2.5") << quint64{5} << quint64{2} << true << qint64{-2};
        QTest::newRow("-3.5") << quint64{7} << quint64{2} << true << qint64{-4};
        // 2.5 ± 2^-62: 64 significant bits, exactly representable.
        QTest::newRow("just above 2.5") << 5 * Na(61) + 1 << Na(62) << false << qint64{3};
        QTest::newRow("just below 2.5") << 5 * Na(61) - 1 << Na(62) << false << qint64{2};
        QTest::newRow("just below 0.5") << Na(62) - 1 << Na(63) << false << qint64{0};
        QTest::newRow("just above 0.5") << Na(62) + 1 << Na(63) << false << qint64{1};
        QTest::newRow("just above 3.5") << 7 * Na(61) + 1 << Na(62) << false << qint64{4};
        QTest::newRow("just below 3.5") << 7 * Na(61) - 1 << Na(62) << false << qint64{3};
        QTest::newRow("largest below 2^63 stays")
            << Na(63) - 1 << quint64{1} << false << qint64{std::numeric_limits<qint64>::max()};
        QTest::newRow("-2^63") << Na(63) << quint64{1} << true
                               << qint64{std::numeric_limits<qint64>::min()};
        QTest::newRow("beyond the range saturates")
            << Na(63) << quint64{1} << false << qint64{std::numeric_limits<qint64>::max()};
    }

    void polovina()
    {
        QFETCH(quint64, citatel);
        QFETCH(quint64, jmenovatel);
        QFETCH(bool, zaporne);
        QFETCH(qint64, vysledek);
        const RozsireneCislo podil = RozsireneCislo(citatel) / jmenovatel;
        QCOMPARE(zaokrouhli(zaporne ? RozsireneCislo(-1) * podil : podil), vysledek);
    }

    void krokyZaSebou()
    {
        // 1/3 is rounded, and 3 times it rounds back to 1.
        QCOMPARE(zaokrouhli(RozsireneCislo(1) / 3 * 3), 1);
        QCOMPARE(zaokrouhli(RozsireneCislo(2) / 3 * 100), 67);
        QCOMPARE(zaokrouhli(RozsireneCislo(0) / 7), 0);
        QCOMPARE(zaokrouhli(RozsireneCislo(-1) * 0), 0);
    }

    // The same steps on the x87 extended format, bit for bit, over the forms the program
    // uses: a ÷ (b ÷ c), a ÷ b × c, a × b ÷ c.
    void shodaSLongDouble()
    {
#if LDBL_MANT_DIG != 64
        QSKIP("long double is not the x87 extended format here");
#else
        QRandomGenerator nahoda(20261217);
        // Small numbers as the program meets them, and numbers up to 63 bits.
        auto cislo = [&](int i) -> std::int64_t {
            switch (i % 4) {
            case 0:
                return nahoda.bounded(0, 200);
            case 1:
                return nahoda.bounded(-100000, 100000);
            case 2:
                return static_cast<std::int64_t>(nahoda.generate64() >> nahoda.bounded(1, 63)) *
                       (nahoda.bounded(2) ? 1 : -1);
            default:
                return static_cast<std::int64_t>(nahoda.generate64() >> 1);
            }
        };
        auto nenulove = [&](int i) {
            std::int64_t c = cislo(i);
            return c == 0 ? 1 : c;
        };
        for (int i = 0; i < 200000; ++i) {
            const std::int64_t a = cislo(i), b = nenulove(i + 1), c = nenulove(i + 2);
            const long double ld[] = {
                static_cast<long double>(a) / (static_cast<long double>(b) / c),
                static_cast<long double>(a) / b * c,
                static_cast<long double>(a) * b / c,
            };
            const RozsireneCislo rc[] = {
                RozsireneCislo(a) / (RozsireneCislo(b) / c),
                RozsireneCislo(a) / b * c,
                RozsireneCislo(a) * b / c,
            };
            for (int f = 0; f < 3; ++f) {
                if (!(rc[f] == zLongDouble(ld[f])))
                    QFAIL(qPrintable(QStringLiteral("form %1 differs for %2, %3, %4")
                                         .arg(f)
                                         .arg(a)
                                         .arg(b)
                                         .arg(c)));
                if (std::fabs(ld[f]) < 9.2e18L && zaokrouhli(rc[f]) != std::llrint(ld[f]))
                    QFAIL(qPrintable(QStringLiteral("rounding of form %1 differs for %2, %3, %4")
                                         .arg(f)
                                         .arg(a)
                                         .arg(b)
                                         .arg(c)));
            }
        }
#endif
    }

private:
#if LDBL_MANT_DIG == 64
    // The value of a long double, built exactly: its 64-bit mantissa scaled by a power of 2.
    static RozsireneCislo zLongDouble(long double x)
    {
        if (x == 0)
            return RozsireneCislo(0);
        int exponent = 0;
        const long double zlomek = std::frexp(std::fabs(x), &exponent); // in [0.5, 1)
        const auto mantisa = static_cast<std::uint64_t>(std::ldexp(zlomek, 64));
        RozsireneCislo vysledek(mantisa);
        // × 2^(exponent - 64), in steps a 64-bit integer can hold; each is exact.
        for (int posun = exponent - 64; posun != 0;) {
            const int krok = std::clamp(posun, -62, 62);
            vysledek = krok > 0 ? vysledek * (std::uint64_t{1} << krok)
                                : vysledek / (std::uint64_t{1} << -krok);
            posun -= krok;
        }
        return x < 0 ? RozsireneCislo(-1) * vysledek : vysledek;
    }
#endif
};

QTEST_APPLESS_MAIN(TestZaokrouhleni)
#include "tst_zaokrouhleni.moc"
