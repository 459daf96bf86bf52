// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/exam/TextyZkousky.h"
#include "core/platform/ChybaSouboru.h"
#include "core/platform/Cp1250.h"

#include "PracovniSlozka.h"

#include <QFile>
#include <QSet>
#include <QTest>

using namespace zkouska;

// The exam's text file: how it is read, what it refuses, where it is found, and the texts
// shipped with the program.
class TestTextyZkousky : public QObject {
    Q_OBJECT

private slots:
    // Lines starting with # are skipped and "= title" starts a text with its title trimmed. Blank
    // lines carry no paragraph, and each paragraph line is trimmed at both ends. Each line is
    // stored in Windows-1250 and ends with CR LF, whether the input ended it with CR LF or LF
    // alone.
    void rozbor()
    {
        const RozborTextu r = rozeberTexty("# comment\r\n= Dopis \r\n\r\nVážený pane,\r\n  "
                                           "děkuji.  \n= Zpráva\nText.\n");
        QVERIFY2(r.chyba.isEmpty(), qPrintable(r.chyba));
        QCOMPARE(r.texty.size(), 2u);
        QCOMPARE(r.texty[0].nazev, QStringLiteral("Dopis"));
        QCOMPARE(cp1250::naUnicode(r.texty[0].text), QStringLiteral("Vážený pane,\r\nděkuji.\r\n"));
        // The count leaves out the line breaks: "Vážený pane," has 12 characters and "děkuji." has
        // 7, which makes 19.
        QCOMPARE(r.texty[0].znaku(), 19);
        // The second text's bare LF ending comes back as CR LF in the stored bytes.
        QCOMPARE(r.texty[1], (TextZkousky{QStringLiteral("Zpráva"), "Text.\r\n"}));
    }

    // Each row holds content with a single fault and the exact message it yields. Line numbers are
    // 1-based.
    void chyby_data()
    {
        QTest::addColumn<QByteArray>("obsah");
        QTest::addColumn<QString>("chyba");
        QTest::newRow("empty") << QByteArray("# nothing\n") << "Soubor neobsahuje žádný text.";
        QTest::newRow("not UTF-8") << QByteArray("= A\nx\xE1\n") << "Soubor není v kódování UTF-8.";
        QTest::newRow("paragraph first") << QByteArray("\nText\n= A\n")
                                         << "Řádek 2: odstavec před názvem prvního textu.";
        QTest::newRow("no title") << QByteArray("=  \nText\n") << "Řádek 1: text nemá název.";
        QTest::newRow("same title") << QByteArray("= A\nx\n= A\ny\n")
                                    << "Řádek 3: název „A“ už má jiný text.";
        QTest::newRow("no paragraph") << QByteArray("= A\n= B\nx\n")
                                      << "Řádek 2: text „A“ nemá žádný odstavec.";
        QTest::newRow("last has none") << QByteArray("= A\nx\n= B\n")
                                       << "Řádek 4: text „B“ nemá žádný odstavec.";
        // Windows-1250 holds the quotes, the Czech keyboard has no key for them.
        QTest::newRow("not on the keyboard") << QByteArray("= A\n„x“\n")
                                             << "Řádek 2: znak, který na české klávesnici nelze napsat.";
        // The message is the same one used for characters that Windows-1250 has but the keyboard
        // cannot type.
        QTest::newRow("not in the code page") << QByteArray("= A\n日本\n")
                                              << "Řádek 2: znak, který na české klávesnici nelze napsat.";
    }

    // Any fault leaves the list of texts empty, even when texts before the faulty line parsed
    // well.
    void chyby()
    {
        QFETCH(QByteArray, obsah);
        const RozborTextu r = rozeberTexty(obsah);
        QTEST(r.chyba, "chyba");
        QVERIFY(r.texty.empty());
    }

    // XDG_DATA_DIRS is pointed at a folder that does not exist, so the lookup finds only the file
    // that prace writes.
    void hledaVPracovniSlozce()
    {
        PracovniSlozka prace;
        QVERIFY(prace.jePlatna());
        qputenv("XDG_DATA_DIRS", QFile::encodeName(prace.cesta() + QStringLiteral("/nic")));
        try {
            // With no file anywhere, nactiTexty throws ChybaSouboru instead of returning an empty
            // list.
            nactiTexty();
            QFAIL("no texts, no exception");
        } catch (const ChybaSouboru& chyba) {
            QCOMPARE(chyba.text(), QStringLiteral("Nelze načíst soubor se zkouškovými texty "
                                                  "tukal/Zkousky.txt: Soubor chybí, Ťukal je "
                                                  "nainstalován neúplně."));
        }
        prace.zapis(NazevSouboruTextu, "= A\nx\n= B\n");
        // A file with a format fault throws the same exception as a missing one.
        QVERIFY_THROWS_EXCEPTION(ChybaSouboru, nactiTexty());
        prace.zapis(NazevSouboruTextu, "= A\nx\n");
        // Once the file is valid, the same call succeeds with its single text.
        QCOMPARE(nactiTexty().size(), 1u);
    }

    // Ten texts at least, each longer than anyone types in ten minutes.
    void dodaneTexty()
    {
        // ZKOUSKY_TXT names the text file that ships with the program, and it is parsed exactly as
        // a user's file would be.
        QFile soubor(QStringLiteral(ZKOUSKY_TXT));
        QVERIFY(soubor.open(QIODevice::ReadOnly));
        const RozborTextu r = rozeberTexty(soubor.readAll());
        QVERIFY2(r.chyba.isEmpty(), qPrintable(r.chyba));
        QVERIFY(r.texty.size() >= 10);
        for (const TextZkousky& t : r.texty)
            QVERIFY2(t.znaku() >= 4500, qPrintable(t.nazev));
    }
};

QTEST_GUILESS_MAIN(TestTextyZkousky)
#include "tst_textyzkousky.moc"
