// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cekani.h"
#include "PracovniSlozka.h"

#include <QDir>
#include <QProcess>
#include <QTest>

#include <unistd.h>

// The osnovy command itself: what it writes, what it refuses, what it says.
class TestNastrojOsnovy : public QObject {
    Q_OBJECT

    struct Beh {
        int navrat;
        QString chyby;
    };

    static Beh spust(const QStringList& argumenty, bool plnyDisk = false)
    {
        QProcess proces;
        if (plnyDisk) {
            QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
            prostredi.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(PLNY_DISK));
            // The sanitizer's runtime need not come first where a test preloads a library.
            prostredi.insert(QStringLiteral("ASAN_OPTIONS"),
                             QStringLiteral("verify_asan_link_order=0"));
            proces.setProcessEnvironment(prostredi);
        }
        proces.start(QStringLiteral(OSNOVY_EXE), argumenty);
        proces.waitForFinished(cekani::NejdeleMs);
        return {proces.exitStatus() == QProcess::NormalExit ? proces.exitCode() : -1,
                QString::fromUtf8(proces.readAllStandardError())};
    }

private slots:
    void prekladARozlozeniUkazkovehoKurzu()
    {
        PracovniSlozka slozka;
        QCOMPARE(spust({"preloz", QStringLiteral(UKAZKA_TXT), "Osnovy.dat"}).navrat, 0);
        const QByteArray osnovy = PracovniSlozka::obsah("Osnovy.dat");
        QVERIFY(osnovy.size() > 4);
        QCOMPARE(spust({"rozloz", "Osnovy.dat", "zpet.txt"}).navrat, 0);
        QCOMPARE(spust({"preloz", "zpet.txt", "znovu.dat"}).navrat, 0);
        QCOMPARE(PracovniSlozka::obsah("znovu.dat"), osnovy);
    }

    void chybnyZdrojNicNezapise()
    {
        PracovniSlozka slozka;
        slozka.zapis("kurz.txt", "cviceni 1 info\n| ok\ncviceni 2 opis-cas limit=0 chyby=1\n| a\n");
        slozka.zapis("Osnovy.dat", "stary");
        const Beh beh = spust({"preloz", "kurz.txt", "Osnovy.dat"});
        QCOMPARE(beh.navrat, 1);
        QVERIFY2(beh.chyby.startsWith(QStringLiteral("kurz.txt:3: Časový limit nesmí být 0")),
                 qPrintable(beh.chyby));
        QCOMPARE(PracovniSlozka::obsah("Osnovy.dat"), QByteArray("stary"));
    }

    void useknuteOsnovyNelzeRozlozit()
    {
        PracovniSlozka slozka;
        slozka.zapis("Osnovy.dat", QByteArray("\x02\x00\x00\x00\x04\x00\x00\x00", 8));
        const Beh beh = spust({"rozloz", "Osnovy.dat", "kurz.txt"});
        QCOMPARE(beh.navrat, 1);
        QVERIFY2(beh.chyby.contains(QStringLiteral("končí předčasně")), qPrintable(beh.chyby));
        QVERIFY(!QFile::exists("kurz.txt"));
    }

    // A full disk fails the run and leaves the old course file as it was; a buffered
    // writer that never learns of the failed flush would report success.
    void plnyDisk()
    {
        PracovniSlozka slozka;
        slozka.zapis("Osnovy.dat", "stary");
        const Beh beh = spust({"preloz", QStringLiteral(UKAZKA_TXT), "Osnovy.dat"}, true);
        QCOMPARE(beh.navrat, 1);
        QVERIFY2(beh.chyby.contains(QStringLiteral("Nelze zapsat soubor Osnovy.dat: Na disku není "
                                                   "dostatek místa.")),
                 qPrintable(beh.chyby));
        QCOMPARE(PracovniSlozka::obsah("Osnovy.dat"), QByteArray("stary"));
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{"Osnovy.dat"});
    }

    // The output being the input, under its own name or another, would lose the source
    // for good: refused, and the source stays byte for byte.
    void vystupJeVstup_data()
    {
        QTest::addColumn<QString>("vystup");
        QTest::newRow("same name") << "kurz.txt";
        QTest::newRow("another way to it") << "./../prace/kurz.txt";
        QTest::newRow("hard link") << "tvrdy.txt";
    }
    void vystupJeVstup()
    {
        QFETCH(QString, vystup);
        PracovniSlozka slozka;
        const QByteArray zdroj = "# komentar\ncviceni 1 info\n| ok\n";
        slozka.zapis("kurz.txt", zdroj);
        QVERIFY(::link("kurz.txt", "tvrdy.txt") == 0);
        const Beh beh = spust({"preloz", "kurz.txt", vystup});
        QCOMPARE(beh.navrat, 1);
        QVERIFY2(beh.chyby.contains(QStringLiteral("je to tentýž soubor jako vstup kurz.txt")),
                 qPrintable(beh.chyby));
        QCOMPARE(PracovniSlozka::obsah("kurz.txt"), zdroj);
    }

    // A message names the file the user gave, whatever it is called.
    void zpravaJmenujeSoubor()
    {
        PracovniSlozka slozka;
        slozka.zapis("muj-kurz.dat", QByteArray("\x02\x00\x00\x00", 4));
        const Beh beh = spust({"rozloz", "muj-kurz.dat", "kurz.txt"});
        QCOMPARE(beh.navrat, 1);
        QVERIFY2(beh.chyby.startsWith(QStringLiteral("Soubor muj-kurz.dat končí předčasně")),
                 qPrintable(beh.chyby));
    }

    void spatnePouziti()
    {
        const Beh beh = spust({"preloz", "jen-jeden"});
        QCOMPARE(beh.navrat, 2);
        QVERIFY(beh.chyby.contains(QStringLiteral("Použití:")));
        QCOMPARE(spust({"preloz", "neni.txt", "x.dat"}).navrat, 1);
    }
};

QTEST_GUILESS_MAIN(TestNastrojOsnovy)
#include "tst_nastrojosnovy.moc"
