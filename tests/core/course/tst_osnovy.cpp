// SPDX-License-Identifier: GPL-3.0-or-later
#include "BajtyOsnov.h"

#include "core/course/Osnovy.h"
#include "core/platform/ChybaSouboru.h"

#include <QBuffer>
#include <QTest>

#include <limits>

using osnovy::Cviceni;

// Registers Cviceni with Qt's meta-type system, which addColumn<Cviceni> and QFETCH need in order
// to carry it in a data row.
Q_DECLARE_METATYPE(Cviceni)

namespace {

// Takes the file by value because the QBuffer only points at it, so the copy lives until
// ctiCviceni has read the record.
std::optional<Cviceni> precti(QByteArray soubor, std::int32_t cislo)
{
    QBuffer buffer(&soubor);
    buffer.open(QIODevice::ReadOnly);
    return osnovy::ctiCviceni(buffer, cislo);
}

// Parameters follow the text and default to 0, so a row names only those its type carries. The
// aggregate orders them differently: type, limit, criterion, penalty, text.
Cviceni cviceni(std::uint8_t typCviceni, QByteArray text, std::uint32_t limit = 0,
                std::uint32_t kriterium = 0, std::uint32_t penalizace = 0)
{
    return Cviceni{typCviceni, limit, kriterium, penalizace, std::move(text)};
}

} // namespace

class TestOsnovy : public QObject {
    Q_OBJECT

private slots:
    void cteniCviceni_data()
    {
        QTest::addColumn<QByteArray>("soubor");
        QTest::addColumn<int>("cislo");
        QTest::addColumn<Cviceni>("ocekavane");

        // The example is a 4-byte count, two 4-byte lengths and records of 1 + 3 and 1 + 4 + 5
        // bytes, 26 bytes in all.
        const QByteArray ukazka = ukazkovySoubor();
        QTest::newRow("example, record 1 starts right after the table")
            << ukazka << 1 << cviceni(0, "Ahj");
        QTest::newRow("example, record 2") << ukazka << 2 << cviceni(2, "ab cd", 0, 1);
        QTest::newRow("a number below 1 reads the first record")
            << ukazka << 0 << cviceni(0, "Ahj");
        QTest::newRow("the lowest number too")
            << ukazka << std::numeric_limits<std::int32_t>::min() << cviceni(0, "Ahj");

        // Count 3 and lengths 2, 2, 3 put the records at bytes 16, 18 and 20.
        const QByteArray tri =
            u32(3) + u32(2) + u32(2) + u32(3) + typ(1) + "a" + typ(1) + "b" + typ(1) + "cd";
        QTest::newRow("the last of three") << tri << 3 << cviceni(1, "cd");

        // The text is whatever the record length leaves after the type byte and 4 bytes per
        // parameter: 11 − 1 − 8 = 2 bytes.
        QTest::newRow("type 3: limit, then allowed errors")
            << u32(1) + u32(11) + typ(3) + u32(60) + u32(2) + "ab" << 1 << cviceni(3, "ab", 60, 2);
        QTest::newRow("type 4: speed, then penalty")
            << u32(1) + u32(10) + typ(4) + u32(120) + u32(5) + "x" << 1
            << cviceni(4, "x", 0, 120, 5);
        QTest::newRow("type 5, length 13: empty text")
            << u32(1) + u32(13) + typ(5) + u32(60) + u32(100) + u32(10) << 1
            << cviceni(5, {}, 60, 100, 10);
        QTest::newRow("type 5, length 14: one byte")
            << u32(1) + u32(14) + typ(5) + u32(60) + u32(100) + u32(10) + "z" << 1
            << cviceni(5, "z", 60, 100, 10);
        QTest::newRow("parameters keep all 32 bits here")
            << u32(1) + u32(6) + typ(2) + u32(70000) + "q" << 1 << cviceni(2, "q", 0, 70000);
        // Record 1 has length 1, yet type 2 still takes the next 4 bytes, u32(7), as its
        // criterion.
        QTest::newRow("a length too short for the parameters reads them anyway, text empty")
            << u32(2) + u32(1) + u32(4) + typ(2) + u32(7) << 1 << cviceni(2, {}, 0, 7);
        // Record 1 has length 0, so its type byte is the one at byte 12, where record 2 also
        // starts.
        QTest::newRow("a length of 0 reads the next byte as the type, text empty")
            << u32(2) + u32(0) + u32(2) + typ(1) + "x" << 1 << cviceni(1, {});
        QTest::newRow("type 6 and above: the type byte only")
            << u32(1) + u32(9) + typ(9) + "whatever" << 1 << cviceni(9, {});
        QTest::newRow("type 255") << u32(1) + u32(1) + typ(255) << 1 << cviceni(255, {});
        // The table of 0x40000000 lengths would end at 4 + 4·0x40000000, which wraps to 4. Only
        // the lengths up to record 2 are read, so record 1 starts at 4 and record 2 at 4 + 8 = 12,
        // where typ(1) and w lie.
        QTest::newRow("record offsets wrap around 32 bits")
            << u32(0x40000000) + u32(8) + u32(2) + typ(1) + "w" << 2 << cviceni(1, "w");
    }

    // Comparing field by field makes a failure name the field that differs.
    void cteniCviceni()
    {
        QFETCH(QByteArray, soubor);
        QFETCH(int, cislo);
        QFETCH(Cviceni, ocekavane);
        const std::optional<Cviceni> precteno = precti(soubor, cislo);
        QVERIFY(precteno);
        QCOMPARE(precteno->TypCviceni, ocekavane.TypCviceni);
        QCOMPARE(precteno->CasovyLimit, ocekavane.CasovyLimit);
        QCOMPARE(precteno->Kriterium, ocekavane.Kriterium);
        QCOMPARE(precteno->UhozuZaChybu, ocekavane.UhozuZaChybu);
        QCOMPARE(precteno->TextCviceni, ocekavane.TextCviceni);
    }

    void kurzDokoncen_data()
    {
        QTest::addColumn<QByteArray>("soubor");
        QTest::addColumn<int>("cislo");
        QTest::newRow("example, 3") << ukazkovySoubor() << 3;
        QTest::newRow("no exercises, 1") << u32(0) << 1;
        QTest::newRow("no exercises, beyond") << u32(0) << 500;
        QTest::newRow("largest number")
            << ukazkovySoubor() << std::numeric_limits<std::int32_t>::max();
        // Only the count is read: nothing after it needs to exist.
        QTest::newRow("count only") << u32(7) << 8;
    }

    void kurzDokoncen()
    {
        QFETCH(QByteArray, soubor);
        QFETCH(int, cislo);
        QVERIFY(!precti(soubor, cislo));
    }

    void celeCisloProtiPoctuBezZnamenka()
    {
        // 0xFFFFFFFF exercises: as a signed number it would be -1 and every N "beyond" it.
        QVERIFY_THROWS_EXCEPTION(ChybaSouboru, precti(u32(0xFFFFFFFF), 5));
        // Number 1 is not beyond the count. The table end 4 + 4·0xFFFFFFFF wraps to 0, so record
        // 1, of length 1, is the first byte of the count: 0xFF, a type that carries nothing.
        QVERIFY(precti(u32(0xFFFFFFFF) + u32(1) + typ(1), 1));
    }

    // A file that ends before what it announces is a file error, found before anything
    // of the announced size is allocated.
    void souborKonciPredcasne_data()
    {
        QTest::addColumn<QByteArray>("soubor");
        QTest::addColumn<int>("cislo");
        QTest::newRow("empty file") << QByteArray() << 1;
        QTest::newRow("count cut short") << QByteArray("\x02\x00", 2) << 1;
        QTest::newRow("length table cut short") << u32(2) + u32(4) + QByteArray("\x0a\x00", 2) << 2;
        QTest::newRow("no record at all") << u32(1) + u32(4) << 1;
        QTest::newRow("text cut short") << u32(1) + u32(10) + typ(0) + "abc" << 1;
        QTest::newRow("parameters cut short") << u32(1) + u32(13) + typ(5) + u32(60) + "\x01" << 1;
        QTest::newRow("a gigantic text length") << u32(1) + u32(0xFFFFFFF0) + typ(0) + "abc" << 1;
        // Reaching record INT32_MAX needs that many table entries, and only one is present.
        QTest::newRow("a gigantic count, a high number")
            << u32(0xFFFFFFFF) + u32(1) << std::numeric_limits<std::int32_t>::max();
        QTest::newRow("records after a wrapped offset missing")
            << u32(2) + u32(0xFFFFFFF0) + u32(1) + typ(0) << 2;
    }

    void souborKonciPredcasne()
    {
        QFETCH(QByteArray, soubor);
        QFETCH(int, cislo);
        QVERIFY_THROWS_EXCEPTION(ChybaSouboru, precti(soubor, cislo));
    }

    // Three bytes are one short of the 4-byte count, so reading it throws.
    void pocetCviceni()
    {
        QByteArray soubor = ukazkovySoubor();
        QBuffer buffer(&soubor);
        buffer.open(QIODevice::ReadOnly);
        QCOMPARE(osnovy::ctiPocetCviceni(buffer), 2u);

        QByteArray kratky("\x01\x00\x00", 3);
        QBuffer kratkyBuffer(&kratky);
        kratkyBuffer.open(QIODevice::ReadOnly);
        QVERIFY_THROWS_EXCEPTION(ChybaSouboru, osnovy::ctiPocetCviceni(kratkyBuffer));
    }

    void zapisUkazkovehoSouboru()
    {
        const QByteArray soubor =
            osnovy::zapisOsnovy({osnovy::zaznamCviceni(cviceni(0, "Ahj")),
                                 osnovy::zaznamCviceni(cviceni(2, "ab cd", 0, 1))});
        QCOMPARE(soubor, ukazkovySoubor());
        QCOMPARE(soubor.size(), 26);
    }

    void zaznamNeseJenParametrySvehoTypu()
    {
        // Fields a type does not carry are not written, whatever they hold.
        QCOMPARE(osnovy::zaznamCviceni(cviceni(3, "t", 60, 2, 99)),
                 typ(3) + u32(60) + u32(2) + "t");
        QCOMPARE(osnovy::zaznamCviceni(cviceni(4, "t", 60, 150, 10)),
                 typ(4) + u32(150) + u32(10) + "t");
        // Type 1 carries no parameters, so only its type byte and text are written.
        QCOMPARE(osnovy::zaznamCviceni(cviceni(1, "fj", 60, 2, 10)), typ(1) + "fj");
    }

    void rozlozeniNaZaznamy()
    {
        // rozlozOsnovy returns each record's bytes, plus whatever follows the last record as
        // zbytek.
        const osnovy::RozlozeneOsnovy r = osnovy::rozlozOsnovy(ukazkovySoubor() + "navic");
        QCOMPARE(r.zaznamy.size(), 2u);
        QCOMPARE(r.zaznamy[0], typ(0) + "Ahj");
        QCOMPARE(r.zaznamy[1], typ(2) + u32(1) + "ab cd");
        QCOMPARE(r.zbytek, QByteArray("navic"));

        // Unlike ctiCviceni, splitting needs the whole table and every record inside the file. A
        // missing last byte throws, as does a table of 0x40000000 entries with one present, or a
        // record length of 0xFFFFFFFF.
        QVERIFY_THROWS_EXCEPTION(ChybaSouboru, osnovy::rozlozOsnovy(ukazkovySoubor().chopped(1)));
        QVERIFY_THROWS_EXCEPTION(ChybaSouboru, osnovy::rozlozOsnovy(u32(0x40000000) + u32(1)));
        QVERIFY_THROWS_EXCEPTION(ChybaSouboru,
                                 osnovy::rozlozOsnovy(u32(1) + u32(0xFFFFFFFF) + "x"));
    }
};

QTEST_APPLESS_MAIN(TestOsnovy)
#include "tst_osnovy.moc"
