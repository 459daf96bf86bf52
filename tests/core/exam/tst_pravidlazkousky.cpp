// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/exam/PravidlaZkousky.h"

#include <QTest>

// The exam's verdict: the net speed after ten strokes per error, the error rate to two
// decimals, and both criteria at their boundaries.
class TestPravidlaZkousky : public QObject {
    Q_OBJECT

private slots:
    // Columns, in order: the required net strokes per minute, the seconds written, the raw
    // strokes, the errors, the expected net strokes per minute, the expected error rate in
    // hundredths of a percent, and whether each of the two criteria is met. In the first row, 2100
    // strokes less 10 for one error leaves 2090 strokes over 10 minutes, which is 209 per minute.
    // The error rate there is 1/2100 = 0.048 %, which shows as 5 hundredths.
    void vyhodnot_data()
    {
        QTest::addColumn<int>("pozadavek");
        QTest::addColumn<int>("sekundy");
        QTest::addColumn<int>("hrube");
        QTest::addColumn<int>("chyby");
        QTest::addColumn<int>("cisteZaMinutu");
        QTest::addColumn<qint64>("setiny");
        QTest::addColumn<bool>("rychlost");
        QTest::addColumn<bool>("chybovost");

        QTest::newRow("passed with one error") << 200 << 600 << 2100 << 1 << 209 << qint64(5) << true << true;
        // 2030 − 3 × 10 = 2000 strokes over 10 minutes is exactly 200, and the requirement of 200
        // is met by equality.
        QTest::newRow("speed exactly the requirement")
            << 200 << 600 << 2030 << 3 << 200 << qint64(15) << true << true;
        // A fourth error gives 2030 − 40 = 1990, which is 199 per minute and one short of the
        // requirement. The error rate of 4/2030 = 0.197 % is still under the cap.
        QTest::newRow("one error more fails the speed")
            << 200 << 600 << 2030 << 4 << 199 << qint64(20) << false << true;
        // 10 errors in 2 000 strokes is the cap itself; one more is over it.
        QTest::newRow("error rate exactly 0.5 %") << 150 << 600 << 2000 << 10 << 190 << qint64(50) << true << true;
        // 11/2000 = 0.55 % is over the cap while 189 still beats 150, so only the error rate
        // fails.
        QTest::newRow("error rate over 0.5 % alone")
            << 150 << 600 << 2000 << 11 << 189 << qint64(55) << true << false;
        // Judged by the two decimals shown: 0.5025 % reads "0,5" and passes, 0.505 % not.
        QTest::newRow("rounds down to the cap") << 10 << 60 << 199 << 1 << 189 << qint64(50) << true << true;
        QTest::newRow("rounds up over the cap") << 10 << 60 << 198 << 1 << 188 << qint64(51) << true << false;
        // Halves go to even, the speed's and the error rate's.
        QTest::newRow("speed tie down") << 155 << 120 << 309 << 0 << 154 << qint64(0) << false << true;
        QTest::newRow("speed tie up") << 155 << 120 << 311 << 0 << 156 << qint64(0) << true << true;
        // 1/32 = 3.125 % goes to the even 312 hundredths. 32 − 10 = 22 net strokes in the one
        // minute.
        QTest::newRow("error rate tie down") << 0 << 60 << 32 << 1 << 22 << qint64(312) << true << false;
        // 3/32 = 9.375 % goes to the even 938 hundredths. 32 − 30 = 2 net strokes.
        QTest::newRow("error rate tie up") << 0 << 60 << 32 << 3 << 2 << qint64(938) << true << false;
        // The penalty of 100 exceeds the 50 strokes, so the net speed goes negative, −50 per
        // minute. 10/50 gives a 20 % error rate.
        QTest::newRow("penalty beyond the strokes") << 150 << 60 << 50 << 10 << -50 << qint64(2000) << false << false;
        // Nothing weighed typed: the errors count against one stroke.
        QTest::newRow("errors only") << 150 << 30 << 0 << 3 << -60 << qint64(30000) << false << false;
        // Zero seconds are timed as one, so 5 strokes give 5 × 60 = 300 per minute instead of a
        // division by zero.
        QTest::newRow("no time counts as a second") << 150 << 0 << 5 << 0 << 300 << qint64(0) << true << true;
    }

    // Each result field is checked from the same row. The penalty and net strokes are checked
    // against UhozuZaChybu itself, so the test follows that constant.
    void vyhodnot()
    {
        QFETCH(int, pozadavek);
        QFETCH(int, sekundy);
        QFETCH(int, hrube);
        QFETCH(int, chyby);
        const zkouska::Vysledek v =
            zkouska::vyhodnot(pozadavek, static_cast<std::uint16_t>(sekundy), hrube, chyby);
        QCOMPARE(v.penalizace, chyby * zkouska::UhozuZaChybu);
        QCOMPARE(v.cisteUhozy, hrube - chyby * zkouska::UhozuZaChybu);
        QTEST(v.cisteZaMinutu, "cisteZaMinutu");
        QFETCH(qint64, setiny);
        QCOMPARE(qint64{v.chybovostSetiny}, setiny);
        QTEST(v.splnenaRychlost(), "rychlost");
        QTEST(v.splnenaChybovost(), "chybovost");
        // The overall verdict is met only when both criteria are met.
        QCOMPARE(v.splneno(), v.splnenaRychlost() && v.splnenaChybovost());
    }

    // The exam length is read from the environment variable TUKAL_ZKOUSKA_SEKUND. An unset, zero
    // or non-numeric value gives the full 600 seconds, and a value above 600 still gives 600.
    void delkaZkousky_data()
    {
        QTest::addColumn<QByteArray>("promenna");
        QTest::addColumn<int>("sekund");
        QTest::newRow("unset") << QByteArray() << 600;
        QTest::newRow("a test's five seconds") << QByteArray("5") << 5;
        QTest::newRow("never longer than the exam") << QByteArray("601") << 600;
        QTest::newRow("zero") << QByteArray("0") << 600;
        QTest::newRow("no number") << QByteArray("pět") << 600;
    }

    void delkaZkousky()
    {
        QFETCH(QByteArray, promenna);
        // A null QByteArray stands for the variable being absent, which differs from a variable
        // set to an empty value.
        if (promenna.isNull())
            qunsetenv("TUKAL_ZKOUSKA_SEKUND");
        else
            qputenv("TUKAL_ZKOUSKA_SEKUND", promenna);
        QTEST(int(zkouska::delkaZkousky()), "sekund");
        // The variable is removed again so that later rows and tests run with it unset.
        qunsetenv("TUKAL_ZKOUSKA_SEKUND");
    }
};

QTEST_GUILESS_MAIN(TestPravidlaZkousky)
#include "tst_pravidlazkousky.moc"
