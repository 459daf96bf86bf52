// SPDX-License-Identifier: GPL-3.0-or-later
#include "BajtyOsnov.h"

#include "core/course/ZdrojKurzu.h"
#include "core/platform/ChybaSouboru.h"

#include <QRandomGenerator>
#include <QTest>

using namespace zdrojkurzu;

namespace {

// Windows-1250 bytes of a literal, zero bytes included.
template <std::size_t N> QByteArray bajty(const char (&cp1250)[N])
{
    // N − 1 drops only the literal's terminating zero; QByteArray(const char*) would stop at the
    // first embedded zero byte.
    return QByteArray(cp1250, N - 1);
}

// Joins every error as "line: text", one per line. odmitnuti compares this string whole, so a row
// there passes only with exactly one error.
QString chyby(const PrectenyZdroj& zdroj)
{
    QStringList radky;
    for (const ChybaZdroje& chyba : zdroj.chyby)
        radky.append(QStringLiteral("%1: %2").arg(chyba.radek).arg(chyba.text));
    return radky.join(u'\n');
}

} // namespace

class TestZdrojKurzu : public QObject {
    Q_OBJECT

private slots:
    void kazdyTypSeSvymiParametry()
    {
        // Header words may be split by tabs or several spaces, and a bar may be indented. Type
        // names map in order to 0–5: info, znaky, opis, opis-cas, rychlost, rychlost-cas. chyby
        // and uhozu fill the criterion, limit the time limit and penalizace the penalty.
        const PrectenyZdroj zdroj =
            precti("# komentář\n"
                   "\n"
                   "cviceni 1 info\n"
                   "| Vítejte!\n"
                   "|\n"
                   "| Druhý odstavec.\n"
                   "cviceni 2 znaky\n"
                   "| fj \n"
                   "cviceni 3 opis chyby=3\n"
                   "| a b\n"
                   "cviceni 4 opis-cas chyby=2 limit=60\n"
                   "  | ťuk\n"
                   "cviceni 5 rychlost uhozu=120 penalizace=10\n"
                   "|x\n"
                   "cviceni\t6   rychlost-cas limit=300 uhozu=150 penalizace=5\n"
                   "| Žluťoučký kůň\n");
        QVERIFY2(zdroj.chyby.empty(), qPrintable(chyby(zdroj)));
        const std::vector<CviceniKurzu>& c = zdroj.kurz.cviceni;
        QCOMPARE(c.size(), 6u);
        // Text lines are joined with CR LF and a lone bar adds an empty line, so the two
        // paragraphs are separated by CR LF CR LF; the UTF-8 source is stored as Windows-1250
        // bytes.
        QCOMPARE(c[0].cviceni,
                 (osnovy::Cviceni{0, 0, 0, 0, bajty("V\xEDtejte!\r\n\r\nDruh\xFD odstavec.")}));
        QCOMPARE(c[0].radek, 3);
        // Only the first blank after the bar is dropped; the trailing blank stays in the text.
        QCOMPARE(c[1].cviceni, (osnovy::Cviceni{1, 0, 0, 0, "fj "}));
        QCOMPARE(c[2].cviceni, (osnovy::Cviceni{2, 0, 3, 0, "a b"}));
        QCOMPARE(c[3].cviceni, (osnovy::Cviceni{3, 60, 2, 0, bajty("\x9Duk")}));
        QCOMPARE(c[4].cviceni, (osnovy::Cviceni{4, 0, 120, 10, "x"}));
        QCOMPARE(c[5].cviceni,
                 (osnovy::Cviceni{5, 300, 150, 5, bajty("\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2")}));
        QCOMPARE(c[5].cislo, 6);
        QCOMPARE(c[5].radek, 15);
    }

    void zapisTextu_data()
    {
        QTest::addColumn<QByteArray>("radky");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("escapes") << QByteArray("| a\\\\b\\x0d\\x7F\\xa0")
                                 << bajty("a\\b\r\x7F\xA0");
        QTest::newRow("one blank dropped after the bar")
            << QByteArray("|   dva") << QByteArray("  dva");
        // An explicit empty bar line adds the final CR LF, whereas the source's own final line
        // break adds nothing, as the CR LF row shows.
        QTest::newRow("a trailing line break is an empty last line")
            << QByteArray("| a\n|") << QByteArray("a\r\n");
        QTest::newRow("blank lines between text lines are skipped")
            << QByteArray("| a\n\n| b") << QByteArray("a\r\nb");
        QTest::newRow("CR LF source") << QByteArray("| a\r\n| b\r\n") << QByteArray("a\r\nb");
        // c followed by a combining caron is composed into one character before encoding, giving a
        // single byte.
        QTest::newRow("decomposed letters are composed")
            << QByteArray("| c\xCC\x8C") << bajty("\xE8");
        QTest::newRow("euro sign and typographic quotes")
            << QByteArray("| \xE2\x82\xAC \xE2\x80\x9E\xE2\x80\x9C") << bajty("\x80 \x84\x93");
    }

    void zapisTextu()
    {
        QFETCH(QByteArray, radky);
        QFETCH(QByteArray, text);
        // Every row's source starts with the UTF-8 byte order mark, so each row also checks that
        // it is accepted before the first header.
        const PrectenyZdroj zdroj = precti("\xEF\xBB\xBF"
                                           "cviceni 1 info\n" +
                                           radky);
        QVERIFY2(zdroj.chyby.empty(), qPrintable(chyby(zdroj)));
        QCOMPARE(zdroj.kurz.cviceni.at(0).cviceni.TextCviceni, text);
    }

    // Each refusal names the line and says what is wrong, in Czech.
    void odmitnuti_data()
    {
        QTest::addColumn<QByteArray>("zdroj");
        QTest::addColumn<int>("radek");
        QTest::addColumn<QString>("zprava");

        QTest::newRow("a character Windows-1250 cannot hold")
            << QByteArray("cviceni 1 opis chyby=0\n| ok\n| \xE2\x98\xBA") << 3
            << QStringLiteral("Znak „☺“ (U+263A) nelze zapsat v kódování Windows-1250.");
        QTest::newRow("a missing parameter")
            << QByteArray("cviceni 1 rychlost uhozu=100\n| a") << 1
            << QStringLiteral("Chybí parametr penalizace: cvičení typu rychlost má parametry "
                              "uhozu, penalizace.");
        // Parameters are limited to 0–65535 in the source, although the file stores them in 32
        // bits.
        QTest::newRow("a parameter beyond 16 bits")
            << QByteArray("cviceni 1 opis chyby=65536\n| a") << 1
            << QStringLiteral("Parametr chyby musí být celé číslo od 0 do 65535, ne „65536“.");
        QTest::newRow("a negative parameter")
            << QByteArray("cviceni 1 opis chyby=-1\n| a") << 1
            << QStringLiteral("Parametr chyby musí být celé číslo od 0 do 65535, ne „-1“.");
        QTest::newRow("a parameter that is no number")
            << QByteArray("cviceni 1 rychlost uhozu=sto penalizace=1\n| a") << 1
            << QStringLiteral("Parametr uhozu musí být celé číslo od 0 do 65535, ne „sto“.");
        QTest::newRow("time limit 0, type 3")
            << QByteArray("cviceni 1 opis-cas limit=0 chyby=1\n| a") << 1
            << QStringLiteral(
                   "Časový limit nesmí být 0: cvičení typu opis-cas by skončilo dřív, než začne. "
                   "Zadejte aspoň limit=1.");
        QTest::newRow("time limit 0, type 5")
            << QByteArray("# úvod\ncviceni 1 rychlost-cas limit=0 uhozu=1 penalizace=1\n| a") << 2
            << QStringLiteral(
                   "Časový limit nesmí být 0: cvičení typu rychlost-cas by skončilo dřív, než "
                   "začne. Zadejte aspoň limit=1.");
        // The copy window shows the text plus a CR LF after its last line: 32765 + 2 = 32767, one
        // over the limit of 32766.
        QTest::newRow("a copy text too long for the copy window")
            << QByteArray("cviceni 1 opis chyby=0\n| ") + QByteArray(32765, 'a') << 1
            << QStringLiteral(
                   "Text k opsání je příliš dlouhý: okno opisu z něj ukáže 32767 znaků včetně "
                   "zalomení řádků (CR LF), vejde se nejvýš 32766.");
        // Each line break counts as two characters and the final CR LF adds two more: 16382 + 2 +
        // 16382 + 2 = 32768.
        QTest::newRow("line breaks count two each")
            << QByteArray("cviceni 1 rychlost-cas limit=1 uhozu=1 penalizace=1\n") + "| " +
                   QByteArray(16382, 'a') + "\n| " + QByteArray(16382, 'b')
            << 1
            << QStringLiteral(
                   "Text k opsání je příliš dlouhý: okno opisu z něj ukáže 32768 znaků včetně "
                   "zalomení řádků (CR LF), vejde se nejvýš 32766.");
        QTest::newRow("a parameter a type does not have")
            << QByteArray("cviceni 1 opis chyby=1 limit=5\n| a") << 1
            << QStringLiteral("Cvičení typu opis nemá parametr „limit“, jen chyby.");
        QTest::newRow("a parameter given twice")
            << QByteArray("cviceni 1 opis chyby=1 chyby=2\n| a") << 1
            << QStringLiteral("Parametr chyby je zadán dvakrát.");
        QTest::newRow("a gap in the numbers")
            << QByteArray("cviceni 1 info\ncviceni 3 info") << 2
            << QStringLiteral("Tady má být cvičení číslo 2, ne „3“: cvičení se číslují 1, 2, 3, … "
                              "bez vynechání.");
        QTest::newRow("an unknown type")
            << QByteArray("cviceni 1 diktat\n| a") << 1
            << QStringLiteral(
                   "Neznámý typ cvičení „diktat“. Známé typy: info, znaky, opis, opis-cas, "
                   "rychlost, rychlost-cas, bajty.");
        QTest::newRow("text before the first exercise")
            << QByteArray("\n| a\ncviceni 1 info") << 2
            << QStringLiteral("Řádek textu patří pod řádek „cviceni N typ …“.");
        QTest::newRow("a lone backslash")
            << QByteArray("cviceni 1 info\n| C:\\Windows") << 2
            << QStringLiteral(
                   "Zpětné lomítko uvozuje jen „\\\\“ (zpětné lomítko) nebo „\\xHH“ (bajt "
                   "šestnáctkově). Samotné zpětné lomítko zapište jako „\\\\“.");
        QTest::newRow("not UTF-8") << QByteArray("cviceni 1 info\n| \xE8\xE1rka") << 2
                                   << QStringLiteral("Řádek není zapsán v kódování UTF-8.");
        QTest::newRow("a drill with nothing to draw from")
            << QByteArray("cviceni 1 znaky\n") << 1
            << QStringLiteral("Cvičení typu znaky nemá žádný text.");
        QTest::newRow("a copy exercise with nothing to copy")
            << QByteArray("cviceni 1 opis chyby=1\n|") << 1
            << QStringLiteral("Cvičení typu opis nemá žádný text.");
        QTest::newRow("an exercise after the remainder")
            << QByteArray("zbytek\n| x\ncviceni 1 info") << 3
            << QStringLiteral("Za blokem „zbytek“ už žádné cvičení být nesmí.");
        QTest::newRow("a line of neither kind")
            << QByteArray("cviceni 1 info\ntext bez svislé čáry") << 2
            << QStringLiteral(
                   "Nerozumím řádku. Čekám „cviceni N typ …“, řádek textu začínající znakem „|“, "
                   "komentář začínající „#“ nebo prázdný řádek.");
    }

    void odmitnuti()
    {
        QFETCH(QByteArray, zdroj);
        QFETCH(int, radek);
        QFETCH(QString, zprava);
        const PrectenyZdroj precteny = precti(zdroj);
        QCOMPARE(chyby(precteny), QStringLiteral("%1: %2").arg(radek).arg(zprava));
    }

    void nejdelsiTextKOpsaniProjde()
    {
        // 32764 characters and the CR LF the copy window adds after the last line.
        const PrectenyZdroj zdroj = precti("cviceni 1 opis chyby=0\n| " + QByteArray(32764, 'a'));
        QVERIFY2(zdroj.chyby.empty(), qPrintable(chyby(zdroj)));
        // An information page is not typed: it may be longer.
        QVERIFY(precti("cviceni 1 info\n| " + QByteArray(40000, 'a')).chyby.empty());
    }

    void vsechnyChybyNaJedenBeh()
    {
        const PrectenyZdroj zdroj = precti("cviceni 1 opis-cas limit=0 chyby=70000\n"
                                           "| \xE2\x98\xBA\n"
                                           "cviceni 2 opis\n"
                                           "| b\n");
        QCOMPARE(zdroj.chyby.size(), 4u);
        QCOMPARE(zdroj.chyby[0].radek, 1);
        QCOMPARE(zdroj.chyby[1].radek, 1);
        QCOMPARE(zdroj.chyby[2].radek, 2);
        QCOMPARE(zdroj.chyby[3].radek, 3);
    }

    void delkaZobrazeni_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("delka");
        // delkaZobrazenehoTextu counts each line break, whether CR LF or a lone CR or LF, as two
        // characters, and adds a CR LF unless the text already ends with one: ab\ncd gives 2 + 2 +
        // 2 + 2 = 8.
        QTest::newRow("one line gets CR LF") << QByteArray("abc") << 5;
        QTest::newRow("a final CR LF is not doubled") << QByteArray("abc\r\n") << 5;
        QTest::newRow("two lines") << QByteArray("ab\r\ncd") << 8;
        QTest::newRow("a lone LF breaks the line too") << QByteArray("ab\ncd") << 8;
        QTest::newRow("a lone CR as well") << QByteArray("ab\rcd") << 8;
        QTest::newRow("empty lines") << QByteArray("a\r\n\r\nb") << 8;
    }

    void delkaZobrazeni()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, delka);
        QCOMPARE(delkaZobrazenehoTextu(text), delka);
    }

    void prekladUkazkovehoSouboru()
    {
        // info and opis chyby=1 compile to types 0 and 2 with criterion 1, the same two records as
        // the example file.
        const PrectenyZdroj zdroj =
            precti("cviceni 1 info\n| Ahj\ncviceni 2 opis chyby=1\n| ab cd\n");
        QVERIFY(zdroj.chyby.empty());
        QCOMPARE(preloz(zdroj.kurz), ukazkovySoubor());
    }

    // compile(decompile(f)) == f for every file whose table and records lie within it,
    // however odd its records are.
    void zpetnyPreklad_data()
    {
        QTest::addColumn<QByteArray>("soubor");
        QTest::newRow("the example") << ukazkovySoubor();
        QTest::newRow("no exercises") << u32(0);
        // Bytes after the last record are kept as the remainder and written back after the
        // records.
        QTest::newRow("bytes after the last record") << ukazkovySoubor() + "\x00\xFFkonec" + u32(7);
        // These records would be refused as typed exercises: zero length, overlapping parameters,
        // type 9, parameters past 16 bits, limit 0, empty or too long copy text. They must still
        // come back byte for byte, through the bajty form checked in
        // pravidelnaCviceniSeRozloziCitelne.
        QTest::newRow("a record of length 0") << u32(2) + u32(0) + u32(2) + typ(1) + "a";
        QTest::newRow("parameters running into the next record")
            << u32(2) + u32(1) + u32(14) + typ(5) + typ(5) + u32(60) + u32(100) + u32(10) + "z";
        QTest::newRow("type 9 with a text") << u32(1) + u32(4) + typ(9) + "abc";
        QTest::newRow("parameters beyond 16 bits") << u32(1) + u32(6) + typ(2) + u32(70000) + "a";
        QTest::newRow("time limit 0") << u32(1) + u32(10) + typ(3) + u32(0) + u32(1) + "a";
        QTest::newRow("empty copy text") << u32(1) + u32(5) + typ(2) + u32(1);
        QTest::newRow("empty information page") << u32(1) + u32(1) + typ(0);
        QTest::newRow("control characters, backslashes, undefined bytes")
            << u32(1) + u32(19) + typ(0) + bajty("\\a\rb\nc\t\x81\x98\x7F\xA0\xAD\x00 \\x41");
        QTest::newRow("line breaks at both ends and blanks at line ends")
            << u32(1) + u32(15) + typ(1) + bajty("\r\n a  \r\n\r\nb \r\n");
        QTest::newRow("only a line break") << u32(1) + u32(3) + typ(0) + "\r\n";
        QTest::newRow("copy text too long")
            << u32(1) + u32(5 + 32765) + typ(2) + u32(0) + QByteArray(32765, 'x');
    }

    void zpetnyPreklad()
    {
        QFETCH(QByteArray, soubor);
        // rozloz splits the file and zapis writes it as source text; precti must parse that
        // without error, and preloz must rebuild the same bytes.
        const QByteArray zdroj = zapis(rozloz(soubor));
        const PrectenyZdroj precteny = precti(zdroj);
        QVERIFY2(precteny.chyby.empty(), qPrintable(chyby(precteny)));
        QCOMPARE(preloz(precteny.kurz), soubor);
    }

    void pravidelnaCviceniSeRozloziCitelne()
    {
        const QByteArray zdroj = zapis(rozloz(ukazkovySoubor()));
        // Regular records become readable headers and bar lines, with a blank line between
        // exercises.
        QCOMPARE(zdroj, QByteArray("cviceni 1 info\n| Ahj\n\ncviceni 2 opis chyby=1\n| ab cd\n"));
        const QByteArray divny = zapis(rozloz(u32(1) + u32(2) + typ(9) + "\r"));
        // An unknown type becomes a bajty exercise that holds the whole record, type byte
        // included, so the type 9 and the CR both come out as escapes.
        QCOMPARE(divny, QByteArray("cviceni 1 bajty\n| \\x09\\x0D\n"));
    }

    void zpetnyPrekladNahodnychSouboru()
    {
        // A fixed seed makes the 300 random files the same on every run, so a failure can be
        // repeated.
        QRandomGenerator nahoda(1250);
        for (int pokus = 0; pokus < 300; ++pokus) {
            // Up to 5 records of up to 23 bytes each. One byte in eight is drawn from 0–5, which
            // makes the known type numbers common; the rest can be any byte.
            std::vector<QByteArray> zaznamy(nahoda.bounded(6));
            for (QByteArray& zaznam : zaznamy) {
                zaznam.resize(nahoda.bounded(24));
                for (char& b : zaznam)
                    b = static_cast<char>(nahoda.bounded(8) == 0 ? nahoda.bounded(6)
                                                                 : nahoda.bounded(256));
            }
            // Half the files get no remainder and the rest get 0–4 bytes of z, which zapisOsnovy
            // appends after the records.
            QByteArray zbytek(nahoda.bounded(2) * nahoda.bounded(5), 'z');
            const QByteArray soubor = osnovy::zapisOsnovy(zaznamy, zbytek);
            const PrectenyZdroj precteny = precti(zapis(rozloz(soubor)));
            QVERIFY2(precteny.chyby.empty(), qPrintable(chyby(precteny)));
            QCOMPARE(preloz(precteny.kurz), soubor);
        }
    }

    void useknutySouborNelzeRozlozit()
    {
        // A file missing its last two bytes cannot be split, so rozloz throws instead of producing
        // source.
        QVERIFY_THROWS_EXCEPTION(ChybaSouboru, rozloz(ukazkovySoubor().chopped(2)));
    }
};

// Runs the tests without creating any application object.
QTEST_APPLESS_MAIN(TestZdrojKurzu)
#include "tst_zdrojkurzu.moc"
