// SPDX-License-Identifier: GPL-3.0-or-later
#include "PracovniSlozka.h"

#include "core/tester/TestovySoubor.h"

#include "core/platform/Soubory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace testovySoubor;

// The prepared test file, byte for byte.
class TestTestovySoubor : public QObject {
    Q_OBJECT

private slots:
    void hlavickaMaloEndian()
    {
        // The layout is the mark "TST", then each number in two little-endian bytes (0x1234 gives
        // 34 12, 0xABCD gives CD AB), then the text unchanged. cti reads the same layout back.
        const QByteArray bajty = zapis({0x1234, 0xABCD}, "ab\r\n");
        QCOMPARE(bajty, QByteArray("TST\x34\x12\xCD\xAB"
                                   "ab\r\n"));
        const std::optional<Test> test = cti(bajty);
        QVERIFY(test);
        QCOMPARE(test->nastaveni, (NastaveniTestu{0x1234, 0xABCD}));
        QCOMPARE(test->text, QByteArray("ab\r\n"));
    }

    void spatneZnacky_data()
    {
        QTest::addColumn<QByteArray>("bajty");
        QTest::addColumn<bool>("platny");

        // The length is given explicitly so that the embedded \0 bytes stay in the array. \x64 and
        // \x14 are the values 100 and 20 that the valid row checks for.
        QTest::newRow("mark in lower case") << QByteArray("tst\x64\0\x14\0a", 8) << false;
        QTest::newRow("other mark") << QByteArray("TSX\x64\0\x14\0a", 8) << false;
        // The mark must stand at the very start of the file.
        QTest::newRow("mark behind a length byte") << QByteArray("\x03TST\x64\0\x14\0", 8) << false;
        QTest::newRow("empty file") << QByteArray() << false;
        QTest::newRow("shorter than the mark") << QByteArray("TS") << false;
        QTest::newRow("only the mark") << QByteArray("TST") << false;
        QTest::newRow("first number only") << QByteArray("TST\x64\0", 5) << false;
        // A header needs 7 bytes: 3 for the mark and 2 for each number. Six bytes are refused, and
        // seven give a test with empty text.
        QTest::newRow("one byte short of both numbers") << QByteArray("TST\x64\0\x14", 6) << false;
        QTest::newRow("both numbers, empty text") << QByteArray("TST\x64\0\x14\0", 7) << true;
    }

    // A file that ends before both numbers is not a test: nothing is read past its end.
    void spatneZnacky()
    {
        QFETCH(QByteArray, bajty);
        QFETCH(bool, platny);
        // A copy of exactly that size, so the sanitizer sees any read beyond it.
        std::unique_ptr<char[]> presne(new char[std::max<qsizetype>(bajty.size(), 1)]);
        std::copy(bajty.begin(), bajty.end(), presne.get());
        // The view covers the exact copy rather than the QByteArray, whose data carries a
        // terminating NUL past its size that would hide a one-byte over-read.
        const std::optional<Test> test = cti(QByteArrayView(presne.get(), bajty.size()));
        QCOMPARE(test.has_value(), platny);
        if (platny) {
            QCOMPARE(test->nastaveni, (NastaveniTestu{100, 20}));
            QVERIFY(test->text.isEmpty());
        }
    }

    void souborTamAZpet()
    {
        QTemporaryDir slozka;
        const QString cesta = slozka.filePath("a.tst");
        QByteArray text;
        // Each line holds bytes above 0x7F and CR LF, and these must come back unchanged.
        for (int i = 0; i < 3000; ++i) // several blocks of reading
            text += "radek_" + QByteArray::number(i) + "\x8A\xE8\r\n";
        // 65535 and 0 are the largest and the smallest values that two bytes hold.
        soubory::zapisAtomicky(cesta, zapis({65535, 0}, text));
        const std::optional<Test> test = cti(soubory::nactiCely(cesta));
        QVERIFY(test);
        QCOMPARE(test->nastaveni, (NastaveniTestu{65535, 0}));
        QCOMPARE(test->text, text);
    }

    // The dialogs start in "Testy" only where that is a folder.
    void slozkaTestu()
    {
        PracovniSlozka slozka;
        // Neither a missing "Testy" nor a file of that name gives a folder. Only a directory
        // returns its absolute path in the current directory.
        QCOMPARE(testovySoubor::slozkaTestu(), QString());
        slozka.zapis(QStringLiteral("Testy"), "soubor");
        QCOMPARE(testovySoubor::slozkaTestu(), QString());
        QFile::remove(QStringLiteral("Testy"));
        QDir().mkdir(QStringLiteral("Testy"));
        QCOMPARE(testovySoubor::slozkaTestu(),
                 QDir::current().absoluteFilePath(QStringLiteral("Testy")));
    }

    void zpravaOFormatuNeseCelouCestu()
    {
        // The message carries the path exactly as it was passed in.
        QCOMPARE(zpravaOFormatu("/data/Testy/x.tst"),
                 QStringLiteral("Soubor /data/Testy/x.tst nemá požadovaný formát."));
    }
};

QTEST_APPLESS_MAIN(TestTestovySoubor)
#include "tst_testovysoubor.moc"
