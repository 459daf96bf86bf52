// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/typing/TextKOpsani.h"

#include <QTest>

using Zacatky = std::vector<std::int32_t>;
// Lets the vector of line starts serve as a QTest column type.
Q_DECLARE_METATYPE(Zacatky)

// The typing text as the rules count it: CR LF lines, spaces as "_".
class TestTextKOpsani : public QObject {
    Q_OBJECT

private slots:
    // Every LF, lone CR or CR LF becomes one CR LF, and a last line gets one if it has none.
    // zacatky lists each line's start plus the end: "a\nb\rc" gives 0, 3, 6, 9.
    void rozdelNaRadky_data()
    {
        QTest::addColumn<QByteArray>("vstup");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<Zacatky>("zacatky");
        QTest::newRow("one line") << QByteArray("ab") << QByteArray("ab\r\n") << Zacatky{0, 4};
        QTest::newRow("already CR LF")
            << QByteArray("ab\r\ncd\r\n") << QByteArray("ab\r\ncd\r\n") << Zacatky{0, 4, 8};
        QTest::newRow("LF and CR breaks")
            << QByteArray("a\nb\rc") << QByteArray("a\r\nb\r\nc\r\n") << Zacatky{0, 3, 6, 9};
        QTest::newRow("empty lines kept")
            << QByteArray("a\r\n\r\n\nb") << QByteArray("a\r\n\r\n\r\nb\r\n")
            << Zacatky{0, 3, 5, 7, 10};
        QTest::newRow("lone CR at the end")
            << QByteArray("a\r") << QByteArray("a\r\n") << Zacatky{0, 3};
        // LF then CR is two breaks and "\r\r\n\n" is three, because a CR joins only the LF right
        // behind it.
        QTest::newRow("LF CR is two breaks")
            << QByteArray("\n\ra\n") << QByteArray("\r\n\r\na\r\n") << Zacatky{0, 2, 4, 7};
        QTest::newRow("CR CR LF LF") << QByteArray("a\r\r\n\nb") << QByteArray("a\r\n\r\n\r\nb\r\n")
                                     << Zacatky{0, 3, 5, 7, 10};
        // The explicit lengths keep the NUL byte; tabs, NUL and ESC pass through unchanged.
        QTest::newRow("controls stay")
            << QByteArray("\ta\0\x1b\n", 5) << QByteArray("\ta\0\x1b\r\n", 6) << Zacatky{0, 6};
        QTest::newRow("empty") << QByteArray() << QByteArray() << Zacatky{0};
    }
    void rozdelNaRadky()
    {
        QFETCH(QByteArray, vstup);
        // The "::" picks the free function over this slot of the same name.
        const RadkyTextu radky = ::rozdelNaRadky(vstup);
        QTEST(radky.text, "text");
        QTEST(radky.zacatky, "zacatky");
    }

    // Spaces shown as "_" and read back: the form a test file keeps.
    void zobrazeneMezery()
    {
        // Each space becomes one "_", and sMezerami turns each "_" back into a space.
        QCOMPARE(seZobrazenymiMezerami("a b  c\r\n"), QByteArray("a_b__c\r\n"));
        QCOMPARE(sMezerami("a_b__c\r\n"), QByteArray("a b  c\r\n"));
    }
};

QTEST_APPLESS_MAIN(TestTextKOpsani)
#include "tst_textkopsani.moc"
