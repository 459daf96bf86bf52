// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tester/TextTestu.h"

#include <QTest>

// How an imported file becomes the text the tester shows.
class TestTextTestu : public QObject {
    Q_OBJECT

private slots:
    void preformatuj_data()
    {
        QTest::addColumn<QByteArray>("vstup");
        QTest::addColumn<QByteArray>("vystup");

        QTest::newRow("short words fill lines of ten")
            << QByteArray("Do tohoto okna si") << QByteArray("Do tohoto \r\nokna si");
        QTest::newRow("a word that exactly fills the line stays on it")
            << QByteArray("abc defghij klm") << QByteArray("abc defghij \r\nklm");
        QTest::newRow("separators count for nothing")
            << QByteArray("ab cd ef gh ij k") << QByteArray("ab cd ef gh ij \r\nk");
        QTest::newRow("underscore separates like a space")
            << QByteArray("abcdef_ghijk") << QByteArray("abcdef_\r\nghijk");
        QTest::newRow("a word of 25 characters makes 10, 10 and 5")
            << QByteArray("abcdefghijklmnopqrstuvwxy z")
            << QByteArray("abcdefghij\r\nklmnopqrst\r\nuvwxy z");
        QTest::newRow("a long word first fills what is left of the line")
            << QByteArray("ab cdefghijklmno") << QByteArray("ab cdefghij\r\nklmno");
        QTest::newRow("a long word behind a full line starts on the next one")
            << QByteArray("abcdefghij klmnopqrstuv")
            << QByteArray("abcdefghij \r\nklmnopqrst\r\nuv");
        QTest::newRow("line breaks of the file count inside their word")
            << QByteArray("konec\r\nradku dal") << QByteArray("konec\r\nrad\r\nku dal");
        QTest::newRow("runs of separators are kept")
            << QByteArray("a  b__c") << QByteArray("a  b__c");
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }

    void preformatuj()
    {
        QFETCH(QByteArray, vstup);
        QFETCH(QByteArray, vystup);
        QCOMPARE(textTestu::preformatuj(vstup), vystup);
    }

    // Whatever the words, no line of the result holds more than ten word characters.
    void zadnyRadekNeniDelsiNezDeset()
    {
        QByteArray text;
        for (int i = 0; i < 500; ++i)
            text += QByteArray((i * 7) % 23, 'a' + i % 26) + (i % 3 ? " " : "_");
        const QByteArray vysledek = textTestu::preformatuj(text);
        for (const QByteArray& radek : vysledek.split('\n')) {
            QByteArray slova = radek;
            slova.replace("\r", "").replace(" ", "").replace("_", "");
            QVERIFY2(slova.size() <= 10, radek.constData());
        }
        QByteArray bezZlomu = vysledek;
        QCOMPARE(bezZlomu.replace("\r\n", ""), text);
    }

    void nulaUkoncujeText()
    {
        QCOMPARE(textTestu::doKonceTextu(QByteArrayView("ab\0cd", 5)), QByteArrayView("ab"));
        QCOMPARE(textTestu::doKonceTextu(QByteArrayView("abcd")), QByteArrayView("abcd"));
    }

    // The import cuts at the NUL and re-flows in one pass, spaces and underscores as they
    // are. The texts break as often as any text can,
    // so the one-pass buffer is filled as far as it ever is.
    void importovanyText_data()
    {
        QTest::addColumn<QByteArray>("soubor");
        QTest::newRow("one letter and a full word") << QByteArray("a bbbbbbbbbb ").repeated(1000);
        QTest::newRow("six-letter words") << QByteArray("aaaaaa ").repeated(1000);
        QTest::newRow("one long word") << QByteArray(95, 'x');
        QTest::newRow("NUL ends the text") << QByteArray("ab cd\0ef gh", 11);
        QTest::newRow("empty") << QByteArray();
    }

    void importovanyText()
    {
        QFETCH(QByteArray, soubor);
        const QByteArray ocekavany = textTestu::preformatuj(textTestu::doKonceTextu(soubor));
        QCOMPARE(textTestu::importovanyText(soubor), ocekavany);
    }

    // A space stays a space and "_" an underscore: the learner types each as it is.
    void importNechaMezeryAPodtrzitka()
    {
        QCOMPARE(textTestu::importovanyText("a_b c"), QByteArray("a_b c"));
    }
};

QTEST_APPLESS_MAIN(TestTextTestu)
#include "tst_texttestu.moc"
