// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform/Cp1250.h"

#include <QTest>

#include <iconv.h>

// Every byte of the code page against glibc's own CP1250 table.
class TestCp1250 : public QObject {
    Q_OBJECT

private slots:
    void kazdyBajtJakoIconv()
    {
        // Each byte is converted on its own and read back as one char32_t, so the iconv output
        // buffer is sized for exactly one code point.
        iconv_t prevod = iconv_open("UTF-32LE", "CP1250");
        QVERIFY(prevod != reinterpret_cast<iconv_t>(-1));
        for (int b = 0; b < 256; ++b) {
            char vstup = static_cast<char>(b);
            char32_t vystup = 0;
            char* in = &vstup;
            char* out = reinterpret_cast<char*>(&vystup);
            size_t zbyvaIn = 1, zbyvaOut = sizeof vystup;
            // iconv returns size_t(-1) for a byte that glibc's table does not define.
            const bool definovany = iconv(prevod, &in, &zbyvaIn, &out, &zbyvaOut) != size_t(-1);
            // Bytes the code page leaves undefined keep their number as a C1 control.
            const char32_t ocekavany = definovany ? vystup : static_cast<char32_t>(b);
            QCOMPARE(static_cast<char32_t>(cp1250::znak(static_cast<unsigned char>(b)).unicode()),
                     ocekavany);
            // The reverse map must give back the same byte, so the table is a one-to-one mapping
            // over all 256 values.
            QCOMPARE(cp1250::bajt(ocekavany), b);
        }
        iconv_close(prevod);
    }

    void textTamAZpet()
    {
        const QString text = QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy ŤĎŇÓ §");
        bool vse = false;
        const QByteArray bajty = cp1250::zUnicode(text, &vse);
        QVERIFY(vse);
        // Every character of the sentence is a single CP1250 byte, so the sizes match. ř lands on
        // 0xF8.
        QCOMPARE(bajty.size(), text.size());
        QCOMPARE(static_cast<unsigned char>(bajty[1]), 0xF8); // ř
        QCOMPARE(cp1250::naUnicode(bajty), text);
    }

    void neznamyZnakSeNahradi()
    {
        bool vse = true;
        // € has a CP1250 byte, 0x80. ḱ and the emoji have none, and each becomes one '?', even the
        // emoji that takes two UTF-16 units. vse turns false.
        QCOMPARE(cp1250::zUnicode(QStringLiteral("a€ḱ😀"), &vse), QByteArray("a\x80??"));
        QVERIFY(!vse);
        QCOMPARE(cp1250::bajt(U'ḱ'), -1);
    }
};

QTEST_APPLESS_MAIN(TestCp1250)
#include "tst_cp1250.moc"
