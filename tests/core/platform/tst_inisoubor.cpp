// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform/ChybaSouboru.h"
#include "core/platform/IniSoubor.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestIniSoubor : public QObject {
    Q_OBJECT

private slots:
    void cteniCisla_data()
    {
        QTest::addColumn<QByteArray>("hodnota");
        QTest::addColumn<int>("ocekavane");
        QTest::newRow("decimal") << QByteArray("26") << 26;
        QTest::newRow("0x hex") << QByteArray("0x1A") << 26;
        QTest::newRow("0X hex") << QByteArray("0X1a") << 26;
        QTest::newRow("dollar hex") << QByteArray("$1A") << 26;
        // The bare prefixes "0x" and "$", letters, an empty value, out-of-range numbers and
        // trailing garbage all yield the default passed in, here 1.
        QTest::newRow("0x alone is the default") << QByteArray("0x") << 1;
        QTest::newRow("dollar alone") << QByteArray("$") << 1;
        QTest::newRow("letters") << QByteArray("abc") << 1;
        QTest::newRow("empty") << QByteArray("") << 1;
        QTest::newRow("negative") << QByteArray("-30") << -30;
        QTest::newRow("plus sign") << QByteArray("+7") << 7;
        QTest::newRow("int32 max") << QByteArray("2147483647") << 2147483647;
        QTest::newRow("int32 min") << QByteArray("-2147483648") << int(-2147483648LL);
        QTest::newRow("beyond int32") << QByteArray("2147483648") << 1;
        // Eight hex digits are taken as a 32-bit pattern, so 0xFFFFFFFF gives -1. The decimal
        // 2147483648 is out of range and gives the default, and so do nine hex digits.
        QTest::newRow("eight hex digits as a pattern") << QByteArray("0xFFFFFFFF") << -1;
        QTest::newRow("nine hex digits") << QByteArray("$100000000") << 1;
        QTest::newRow("trailing garbage") << QByteArray("12a") << 1;
        QTest::newRow("blanks around") << QByteArray("  42\t") << 42;
    }

    void cteniCisla()
    {
        QFETCH(QByteArray, hodnota);
        QFETCH(int, ocekavane);
        // The key is written "Cislo cviceni" and read as "Cislo Cviceni", so every row also checks
        // that key lookup ignores case.
        const IniSoubor ini("[Uzivatel]\r\nCislo cviceni=" + hodnota + "\r\n");
        QCOMPARE(ini.ctiCislo("Uzivatel", "Cislo Cviceni", 1), ocekavane);
    }

    void jmenaBezOhleduNaVelikostAMezery()
    {
        // Blanks around the brackets, the section name, the key and the value are dropped. Section
        // and key names match regardless of case.
        const IniSoubor ini("  [ uzivatel ]  \r\n  JMENO  =  Pepa  \r\n");
        QCOMPARE(ini.ctiText("Uzivatel", "Jmeno", "x"), QByteArray("Pepa"));
        // A missing key and a missing section both return the default unchanged.
        QCOMPARE(ini.ctiText("Uzivatel", "Chybi", "x"), QByteArray("x"));
        QCOMPARE(ini.ctiText("Jina", "Jmeno", "x"), QByteArray("x"));
    }

    void hodnotaNejvyse2047Znaku()
    {
        // A 3000-character value is cut to its first 2047 characters.
        const IniSoubor ini("[a]\r\nk=" + QByteArray(3000, 'x') + "\r\n");
        QCOMPARE(ini.ctiText("a", "k", {}).size(), 2047);
    }

    void zapis_data()
    {
        QTest::addColumn<QByteArray>("pred");
        QTest::addColumn<QByteArray>("sekce");
        QTest::addColumn<QByteArray>("klic");
        QTest::addColumn<QByteArray>("po");
        QTest::newRow("new file")
            << QByteArray() << QByteArray("Uzivatel") << QByteArray("Jmeno")
            << QByteArray("[Uzivatel]\r\nJmeno=X\r\n");
        // Only the one line is rewritten. The key keeps its stored spelling, the blanks around =
        // go, and b=2 stays as it was.
        QTest::newRow("replace in place, key keeps its spelling")
            << QByteArray("[Uzivatel]\r\nJMENO = Old\r\nb=2\r\n") << QByteArray("uzivatel")
            << QByteArray("Jmeno") << QByteArray("[Uzivatel]\r\nJMENO=X\r\nb=2\r\n");
        // The new key goes right after the section's last key, ahead of the blank line that
        // separates it from [b].
        QTest::newRow("append at the end of its section")
            << QByteArray("[a]\r\nk=1\r\n\r\n[b]\r\nm=2\r\n") << QByteArray("a") << QByteArray("n")
            << QByteArray("[a]\r\nk=1\r\nn=X\r\n\r\n[b]\r\nm=2\r\n");
        // An unknown section is appended at the end. The comment line with a bare \n and the
        // spaced k = 1 line keep their bytes, while new lines end with \r\n.
        QTest::newRow("new section at the end, other lines untouched")
            << QByteArray("; note\n[a]\r\nk = 1  \r\n") << QByteArray("Barvy") << QByteArray("Pozadi")
            << QByteArray("; note\n[a]\r\nk = 1  \r\n[Barvy]\r\nPozadi=X\r\n");
        // A last line without a line end gets \r\n before the new key is appended.
        QTest::newRow("last line without line end")
            << QByteArray("[a]\r\nk=1") << QByteArray("a") << QByteArray("n")
            << QByteArray("[a]\r\nk=1\r\nn=X\r\n");
    }

    void zapis()
    {
        QFETCH(QByteArray, pred);
        QFETCH(QByteArray, sekce);
        QFETCH(QByteArray, klic);
        QFETCH(QByteArray, po);
        IniSoubor ini(pred);
        ini.zapisText(sekce, klic, "X");
        QCOMPARE(ini.obsah(), po);
    }

    void ulozeniNahradiSouborCely()
    {
        QTemporaryDir slozka;
        const QString cesta = slozka.filePath("p.uzi");
        IniSoubor ini;
        // Writing into an empty IniSoubor creates both the section and the key. uloz then creates
        // the file.
        ini.zapisCislo("Uzivatel", "Cislo cviceni", 5);
        ini.uloz(cesta);
        QCOMPARE(IniSoubor::nacti(cesta).ctiCislo("Uzivatel", "cislo cviceni", 1), 5);
        // Only p.uzi is in the folder afterwards, so the save left no temporary file next to it.
        QCOMPARE(QDir(slozka.path()).entryList(QDir::Files), QStringList{"p.uzi"});
    }

    void souborJenProCteniSeOdmitne()
    {
        QTemporaryDir slozka;
        const QString cesta = slozka.filePath("p.uzi");
        {
            QFile f(cesta);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[a]\r\nk=1\r\n");
        }
        QFile::setPermissions(cesta, QFileDevice::ReadOwner | QFileDevice::ReadUser);
        IniSoubor ini = IniSoubor::nacti(cesta);
        ini.zapisCislo("a", "k", 2);
        QVERIFY_THROWS_EXCEPTION(ChybaSouboru, ini.uloz(cesta));
        // The refused save leaves the file on disk with its old value.
        QCOMPARE(IniSoubor::nacti(cesta).ctiCislo("a", "k", 0), 1);
    }

    void chybejiciSlozkaSeOdmitne()
    {
        QTemporaryDir slozka;
        IniSoubor ini;
        // uloz does not create a missing folder; it throws instead.
        QVERIFY_THROWS_EXCEPTION(ChybaSouboru, ini.uloz(slozka.filePath("nic/p.uzi")));
    }
};

QTEST_APPLESS_MAIN(TestIniSoubor)
#include "tst_inisoubor.moc"
