// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tester/KodovaniTextu.h"

#include <QTest>

#include <vector>

// Without this registration the "vynechane" column could not hold the list of code points left
// out.
Q_DECLARE_METATYPE(std::vector<char32_t>)

// A text file from Linux or the web (UTF-8) becomes a Windows-1250 text that can be typed;
// a Windows-1250 file stays byte for byte.
class TestKodovaniTextu : public QObject {
    Q_OBJECT

private slots:
    void zUtf8_data()
    {
        QTest::addColumn<QByteArray>("soubor");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<std::vector<char32_t>>("vynechane");

        // These are the Windows-1250 bytes of the Czech sentence in the first row. They are what
        // both UTF-8 rows must give and the unchanged input of the Windows-1250 row.
        const QByteArray prilis1250 = "P\xF8\xEDli\x9A \x9Elu\x9Dou\xE8k\xFD k\xF9\xF2";
        QTest::newRow("UTF-8 Czech letters")
            << QByteArray("Příliš žluťoučký kůň") << prilis1250 << std::vector<char32_t>{};
        QTest::newRow("UTF-8 with a byte-order mark")
            << QByteArray("\xEF\xBB\xBFPříliš žluťoučký kůň") << prilis1250
            << std::vector<char32_t>{};
        // Once the mark is dropped, the plain ASCII that follows comes back as it is.
        QTest::newRow("a byte-order mark alone says UTF-8")
            << QByteArray("\xEF\xBB\xBFok") << QByteArray("ok") << std::vector<char32_t>{};
        QTest::newRow("Windows-1250 stays as it is")
            << prilis1250 << prilis1250 << std::vector<char32_t>{};
        // The literal is split after "\x84" because "\x84a" would be read as a single hex escape.
        QTest::newRow("Windows-1250 typographic quotes stay too")
            << QByteArray("\x84"
                          "ahoj\x93 \x96 ok\x85")
            << QByteArray("\x84"
                          "ahoj\x93 \x96 ok\x85")
            << std::vector<char32_t>{};
        QTest::newRow("plain ASCII")
            << QByteArray("abc_\r\nd") << QByteArray("abc_\r\nd") << std::vector<char32_t>{};
        // Double quotes and guillemets « » become ", and single quotes and ‹ › become '.
        QTest::newRow("curly quotes straight")
            << QByteArray("„Ahoj“ “hi” ‘a’ ‚b‘ «c» ‹d›")
            << QByteArray("\"Ahoj\" \"hi\" 'a' 'b' \"c\" 'd'") << std::vector<char32_t>{};
        // Every dash, hyphen and minus becomes '-', the ellipsis becomes three dots, and the
        // no-break, narrow no-break and thin spaces become plain spaces.
        QTest::newRow("dashes, ellipsis, special spaces")
            << QByteArray("a – b — c − d ‐ e… f\xC2\xA0g\xE2\x80\xAFh\xE2\x80\x89i")
            << QByteArray("a - b - c - d - e... f g h i") << std::vector<char32_t>{};
        // Soft hyphen, zero-width space and a byte-order mark inside the text vanish without being
        // listed as left out. The literals are split so that a following letter such as 'd' is not
        // read as another hex digit.
        QTest::newRow("invisible formatting goes") << QByteArray("roz\xC2\xAD"
                                                                 "dě\xE2\x80\x8B"
                                                                 "lit\xEF\xBB\xBF")
                                                   << QByteArray("rozd\xECl"
                                                                 "it")
                                                   << std::vector<char32_t>{};
        // An 'e' or 'C' followed by a combining caron is composed into one Windows-1250 letter.
        QTest::newRow("letter and accent written apart make one letter")
            << QByteArray("e\xCC\x8C"
                          "C\xCC\x8C")
            << QByteArray("\xEC\xC8") << std::vector<char32_t>{};
        // The emoji occurs twice but is listed once, and the list follows the order in which the
        // characters first appear.
        QTest::newRow("emoji and other scripts left out, each named once")
            << QByteArray("a😀b😀c→dЖ") << QByteArray("abcd")
            << std::vector<char32_t>{0x1F600, 0x2192, 0x0416};
        // Windows-1250 holds them, but the Czech layout has no key for ¤ or ±; ä, ß and ×
        // it does type (¨ then a, Shift+AltGr).
        QTest::newRow("signs the layout cannot type left out, as an emoji")
            << QByteArray("1¤ 2± ä ß ×") << QByteArray("1 2 \xE4 \xDF \xD7")
            << std::vector<char32_t>{0xA4, 0xB1};
        // CR, LF and tab pass through unchanged.
        QTest::newRow("line breaks and tabs kept")
            << QByteArray("ř\r\n\tž\n") << QByteArray("\xF8\r\n\t\x9E\n")
            << std::vector<char32_t>{};
        // Not valid UTF-8 (a lone lead byte): taken as Windows-1250.
        QTest::newRow("broken UTF-8 is Windows-1250")
            << QByteArray("ř\xC5") << QByteArray("\xC5\x99\xC5") << std::vector<char32_t>{};
        // \xC0\xAF is an overlong two-byte form, which UTF-8 forbids. The whole input is therefore
        // kept byte for byte, including the UTF-8 bytes of ž.
        QTest::newRow("an overlong form is no UTF-8")
            << QByteArray("\xC0\xAFž") << QByteArray("\xC0\xAF\xC5\xBE") << std::vector<char32_t>{};
        // These bytes encode a UTF-16 surrogate half, which UTF-8 does not allow.
        QTest::newRow("a surrogate is no UTF-8")
            << QByteArray("\xED\xA0\x80") << QByteArray("\xED\xA0\x80") << std::vector<char32_t>{};
        QTest::newRow("empty") << QByteArray() << QByteArray() << std::vector<char32_t>{};
    }
    // Anything not UTF-8 is Windows-1250 already and is taken as it is.
    void zUtf8()
    {
        QFETCH(QByteArray, soubor);
        QFETCH(QByteArray, text);
        QFETCH(std::vector<char32_t>, vynechane);
        // When zUtf8 gives no result, the input itself is compared and the left-out list counts as
        // empty. A row with no result can therefore only pass if its expected text equals its
        // input.
        const std::optional<kodovaniTextu::Prevod> prevod = kodovaniTextu::zUtf8(soubor);
        QCOMPARE(prevod ? prevod->text : soubor, text);
        QCOMPARE(prevod ? prevod->vynechane : std::vector<char32_t>{}, vynechane);
    }

    void zprava()
    {
        QCOMPARE(kodovaniTextu::zpravaOVynechanych({}), QString());
        // Each character is shown before its U+ code, a combining mark is shown on a dotted
        // circle, and a control character is given by its code alone.
        QCOMPARE(kodovaniTextu::zpravaOVynechanych({0x1F600, 0x0301, 0x0007}),
                 QStringLiteral("Tyto znaky nelze v testu napsat, proto byly z textu vynechány: "
                                "😀 (U+1F600), ◌́ (U+0301), U+0007."));
        // These are 25 distinct characters from U+4E00 upward. Only the first 20, up to U+4E13,
        // are named, and the count of all 25 closes the message.
        std::vector<char32_t> mnoho;
        for (char32_t z = 0x4E00; z < 0x4E00 + 25; ++z)
            mnoho.push_back(z);
        const QString dlouha = kodovaniTextu::zpravaOVynechanych(mnoho);
        QVERIFY(dlouha.contains(QStringLiteral("(U+4E13)")));  // the 20th
        QVERIFY(!dlouha.contains(QStringLiteral("(U+4E14)"))); // the 21st
        QVERIFY(dlouha.endsWith(QStringLiteral(" a další (celkem 25 různých znaků).")));
    }
};

QTEST_APPLESS_MAIN(TestKodovaniTextu)
#include "tst_kodovanitextu.moc"
