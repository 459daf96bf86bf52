#include "core/platform/ChybaSouboru.h"
#include "core/platform/Cp1250.h"
#include "core/profile/Profil.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The profile operations against the exact bytes they read and write. Each test runs in
// "prace", a fresh working folder inside a temporary folder, so a file that escaped
// "Uzivatele" (or the working folder) would be seen.
class TestProfil : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_koren;
    QString m_puvodni;

    static QByteArray obsah(const QString& cesta)
    {
        QFile f(cesta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<chybí>");
    }

    static void zapis(const QString& cesta, const QByteArray& data)
    {
        QFile f(cesta);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(data);
    }

    static QByteArray novyProfil(const QString& jmeno)
    {
        return "[Uzivatel]\r\nJmeno=" + cp1250::zUnicode(jmeno) + "\r\nCislo cviceni=1\r\n";
    }

    // Every file under the temporary folder, relative to it.
    QStringList vsechnySoubory() const
    {
        QStringList soubory;
        QDirIterator it(m_koren->path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            soubory.append(QDir(m_koren->path()).relativeFilePath(it.next()));
        soubory.sort();
        return soubory;
    }

    static void jenProCteni(const QString& cesta)
    {
        QFile::setPermissions(cesta, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    }

private slots:
    void init()
    {
        m_puvodni = QDir::currentPath();
        m_koren = std::make_unique<QTemporaryDir>();
        QVERIFY(m_koren->isValid());
        QVERIFY(QDir(m_koren->path()).mkpath(QStringLiteral("prace/Uzivatele")));
        QVERIFY(QDir::setCurrent(m_koren->filePath(QStringLiteral("prace"))));
    }

    void cleanup()
    {
        QDir::setCurrent(m_puvodni);
        // Read-only files and folders must not outlive the test.
        QDirIterator it(m_koren->path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            QFile::setPermissions(it.next(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner);
        m_koren.reset();
    }

    void vytvoreni_data()
    {
        QTest::addColumn<QString>("jmeno");
        QTest::newRow("plain") << QStringLiteral("Pepa");
        QTest::newRow("Czech letters in Windows-1250") << QStringLiteral("Čeněk Šťastný");
        QTest::newRow("blanks kept as typed") << QStringLiteral(" Pepa ");
        QTest::newRow("twenty characters") << QStringLiteral("Žofie Dvořáková-Malá");
        QTest::newRow("a leading dot") << QStringLiteral(".Pepa");
    }

    void vytvoreni()
    {
        QFETCH(QString, jmeno);
        profily::vytvorProfil(jmeno);
        QCOMPARE(obsah(QStringLiteral("Uzivatele/") + jmeno + QStringLiteral(".uzi")),
                 novyProfil(jmeno));
        QCOMPARE(vsechnySoubory(),
                 QStringList{QStringLiteral("prace/Uzivatele/") + jmeno + QStringLiteral(".uzi")});
        QVERIFY(profily::existujeProfil(jmeno));
        QCOMPARE(profily::seznamUzivatelu(), QStringList{jmeno});
    }

    // A name is a file name, never a path: whatever it holds, nothing is written outside
    // "Uzivatele", and the creation fails as for any name the file system refuses.
    void jmenoNikdyCestou_data()
    {
        QTest::addColumn<QString>("jmeno");
        QTest::newRow("slash") << QStringLiteral("a/b");
        QTest::newRow("up and out") << QStringLiteral("../venku");
        QTest::newRow("backslash") << QStringLiteral("..\\venku");
        QTest::newRow("dot") << QStringLiteral(".");
        QTest::newRow("dot dot") << QStringLiteral("..");
        QTest::newRow("absolute") << QStringLiteral("/tmp/x");
        QTest::newRow("line break") << QStringLiteral("a\r\nCislo cviceni=99");
        QTest::newRow("not in Windows-1250") << QStringLiteral("Ωmega");
        QTest::newRow("empty") << QString();
    }

    void jmenoNikdyCestou()
    {
        QFETCH(QString, jmeno);
        zapis(QStringLiteral("../venku.uzi"), "puvodni");
        QVERIFY_THROWS_EXCEPTION(ChybaSouboru, profily::vytvorProfil(jmeno));
        QCOMPARE(vsechnySoubory(), QStringList{QStringLiteral("venku.uzi")});
        QVERIFY(!profily::existujeProfil(jmeno));

        StavUzivatele stav;
        stav.nastavSoubor(QStringLiteral("Uzivatele/Pepa.uzi"));
        zapis(stav.SouborUzivatele(), novyProfil(QStringLiteral("Pepa")));
        QVERIFY(!profily::prejmenujProfil(stav, jmeno));
        QCOMPARE(stav.SouborUzivatele(), QStringLiteral("Uzivatele/Pepa.uzi"));
        profily::smazProfil(jmeno);
        QCOMPARE(obsah(QStringLiteral("../venku.uzi")), QByteArray("puvodni"));
        QCOMPARE(vsechnySoubory(), (QStringList{QStringLiteral("prace/Uzivatele/Pepa.uzi"),
                                                QStringLiteral("venku.uzi")}));
    }

    void vytvoreniOdmitnuto_data()
    {
        QTest::addColumn<QString>("pripad");
        QTest::newRow("no folder") << QStringLiteral("slozka chybi");
        QTest::newRow("read-only folder") << QStringLiteral("slozka jen pro cteni");
        QTest::newRow("a folder in the profile's place") << QStringLiteral("slozka misto souboru");
    }

    void vytvoreniOdmitnuto()
    {
        QFETCH(QString, pripad);
        if (pripad == QStringLiteral("slozka chybi"))
            QVERIFY(QDir(QStringLiteral("Uzivatele")).removeRecursively());
        else if (pripad == QStringLiteral("slozka jen pro cteni"))
            QFile::setPermissions(QStringLiteral("Uzivatele"),
                                  QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        else
            QVERIFY(QDir().mkdir(QStringLiteral("Uzivatele/Pepa.uzi")));
        QVERIFY_THROWS_EXCEPTION(ChybaSouboru, profily::vytvorProfil(QStringLiteral("Pepa")));
        QVERIFY(!QFileInfo(QStringLiteral("Uzivatele/Pepa.uzi")).isFile());
    }

    void nacteni_data()
    {
        QTest::addColumn<QByteArray>("soubor");
        QTest::addColumn<QString>("jmeno");
        QTest::addColumn<int>("cislo");
        QTest::newRow("as created: 'Cislo cviceni' read as 'Cislo Cviceni'")
            << QByteArray("[Uzivatel]\r\nJmeno=Pepa\r\nCislo cviceni=7\r\n") << "Pepa" << 7;
        QTest::newRow("name only") << QByteArray("[Uzivatel]\r\nJmeno=Pepa\r\n") << "Pepa" << 1;
        QTest::newRow("0x1A") << QByteArray("[Uzivatel]\r\nCislo cviceni=0x1A\r\n") << "" << 26;
        QTest::newRow("$1A") << QByteArray("[Uzivatel]\r\nCislo cviceni=$1A\r\n") << "" << 26;
        QTest::newRow("abc") << QByteArray("[Uzivatel]\r\nCislo cviceni=abc\r\n") << "" << 1;
        QTest::newRow("0x alone") << QByteArray("[Uzivatel]\r\nCislo cviceni=0x\r\n") << "" << 1;
        QTest::newRow("Windows-1250 name, blanks dropped")
            << QByteArray("[Uzivatel]\r\nJmeno=  \xC8\x65\xF2\x65k \r\n") << "Čeňek" << 1;
        QTest::newRow("name longer than 20 keeps 20")
            << QByteArray("[Uzivatel]\r\nJmeno=123456789012345678901234\r\n")
            << "12345678901234567890" << 1;
        QTest::newRow("keys of another section ignored")
            << QByteArray("[Barvy]\r\nJmeno=X\r\nCislo cviceni=5\r\n") << "" << 1;
        QTest::newRow("LF line ends, other case")
            << QByteArray("[UZIVATEL]\njmeno=Pepa\nCISLO CVICENI=3\n") << "Pepa" << 3;
        QTest::newRow("empty file") << QByteArray() << "" << 1;
        QTest::newRow("garbage") << QByteArray("\0\xFF[\r=\n]]==\x81\x98", 12) << "" << 1;
    }

    void nacteni()
    {
        QFETCH(QByteArray, soubor);
        QFETCH(QString, jmeno);
        QFETCH(int, cislo);
        zapis(QStringLiteral("Uzivatele/Pepa.uzi"), soubor);
        StavUzivatele stav;
        profily::nactiProfil(stav, QStringLiteral("Pepa"));
        QCOMPARE(stav.SouborUzivatele(), QStringLiteral("Uzivatele/Pepa.uzi"));
        QCOMPARE(stav.JmenoUzivatele(), jmeno);
        QCOMPARE(stav.CisloCviceni, cislo);
    }

    // The path holds 35 characters: names of up to 21 fit, longer ones name no file.
    void dlouhyNazevSouboru_data()
    {
        QTest::addColumn<QString>("polozka");
        QTest::addColumn<QString>("jmeno");
        QTest::addColumn<int>("cislo");
        QTest::newRow("21 characters fit")
            << QStringLiteral("abcdefghijklmnopqrstu") << "Pepa" << 4;
        QTest::newRow("22 characters do not")
            << QStringLiteral("abcdefghijklmnopqrstuv") << "" << 1;
    }

    void dlouhyNazevSouboru()
    {
        QFETCH(QString, polozka);
        QFETCH(QString, jmeno);
        QFETCH(int, cislo);
        zapis(profily::cestaProfilu(polozka), "[Uzivatel]\r\nJmeno=Pepa\r\nCislo cviceni=4\r\n");
        StavUzivatele stav;
        profily::nactiProfil(stav, polozka);
        QCOMPARE(stav.SouborUzivatele(), profily::cestaProfilu(polozka).left(35));
        QCOMPARE(stav.JmenoUzivatele(), jmeno);
        QCOMPARE(stav.CisloCviceni, cislo);
    }

    void nacteniChybejicihoSouboru()
    {
        StavUzivatele stav;
        stav.nastavJmeno(QStringLiteral("Stary"));
        stav.CisloCviceni = 9;
        profily::nactiProfil(stav, QStringLiteral("Nikdo"));
        QCOMPARE(stav.JmenoUzivatele(), QString());
        QCOMPARE(stav.CisloCviceni, 1);
        QVERIFY(!QFile::exists(QStringLiteral("Uzivatele/Nikdo.uzi")));
    }

    void zapisCislaCviceni_data()
    {
        QTest::addColumn<QByteArray>("pred");
        QTest::addColumn<QByteArray>("po");
        QTest::newRow("replaced in place, key spelling kept")
            << QByteArray(
                   "[Uzivatel]\r\nJmeno=Pepa\r\nCISLO CVICENI = 3\r\n[Barvy]\r\nPozadi=0\r\n")
            << QByteArray(
                   "[Uzivatel]\r\nJmeno=Pepa\r\nCISLO CVICENI=-12\r\n[Barvy]\r\nPozadi=0\r\n");
        QTest::newRow("added at the end of its section, other lines byte for byte")
            << QByteArray("; pozn\n[Uzivatel]\nJmeno=Pepa\n\n[Tester]\r\nUhozu za chybu=5")
            << QByteArray("; pozn\n[Uzivatel]\nJmeno=Pepa\nCislo "
                          "cviceni=-12\r\n\n[Tester]\r\nUhozu za chybu=5");
        QTest::newRow("section added at the end")
            << QByteArray("[Barvy]\r\nPozadi=0")
            << QByteArray("[Barvy]\r\nPozadi=0\r\n[Uzivatel]\r\nCislo cviceni=-12\r\n");
        QTest::newRow("file created")
            << QByteArray("<chybí>") << QByteArray("[Uzivatel]\r\nCislo cviceni=-12\r\n");
    }

    void zapisCislaCviceni()
    {
        QFETCH(QByteArray, pred);
        QFETCH(QByteArray, po);
        const QString cesta = QStringLiteral("Uzivatele/Pepa.uzi");
        if (pred != "<chybí>")
            zapis(cesta, pred);
        profily::zapisCisloCviceni(cesta, -12);
        QCOMPARE(obsah(cesta), po);
    }

    // A refused write reaches the caller and changes nothing.
    void odmitnutyZapis_data()
    {
        QTest::addColumn<int>("operace");
        QTest::newRow("exercise number") << 0;
        QTest::newRow("colours") << 1;
        QTest::newRow("test settings") << 2;
    }

    void odmitnutyZapis()
    {
        QFETCH(int, operace);
        const QString cesta = QStringLiteral("Uzivatele/Pepa.uzi");
        const QByteArray pred = novyProfil(QStringLiteral("Pepa"));
        zapis(cesta, pred);
        jenProCteni(cesta);
        auto zapisuj = [&] {
            if (operace == 0)
                profily::zapisCisloCviceni(cesta, 5);
            else if (operace == 1)
                profily::zapisBarvy(cesta, SadaBarev{});
            else
                profily::zapisNastaveniTestu(cesta, NastaveniTestu{});
        };
        QVERIFY_THROWS_EXCEPTION(ChybaSouboru, zapisuj());
        QCOMPARE(obsah(cesta), pred);

        // The same for a profile whose folder is gone.
        QVERIFY_THROWS_EXCEPTION(ChybaSouboru,
                                 profily::zapisCisloCviceni(QStringLiteral("Nic/Pepa.uzi"), 5));
        QVERIFY(!QFile::exists(QStringLiteral("Nic")));
    }

    void barvy()
    {
        const QString cesta = QStringLiteral("Uzivatele/Pepa.uzi");
        zapis(cesta, novyProfil(QStringLiteral("Pepa")));
        QCOMPARE(profily::nactiBarvy(cesta), SadaBarev{});

        const SadaBarev nove{1, 2, 0xABCDEF, 16777215, 0};
        profily::zapisBarvy(cesta, nove);
        QCOMPARE(obsah(cesta),
                 novyProfil(QStringLiteral("Pepa")) +
                     "[Barvy]\r\nNormalni pismo=1\r\nSpravne znaky=2\r\n"
                     "Chybne pismo=11259375\r\nPozadi=16777215\r\nPozadi pri chybe=0\r\n");
        QCOMPARE(profily::nactiBarvy(cesta), nove);

        // Written again: replaced in place, nothing appended.
        profily::zapisBarvy(cesta, SadaBarev{});
        QCOMPARE(obsah(cesta),
                 novyProfil(QStringLiteral("Pepa")) +
                     "[Barvy]\r\nNormalni pismo=0\r\nSpravne znaky=65280\r\n"
                     "Chybne pismo=255\r\nPozadi=16777215\r\nPozadi pri chybe=11184895\r\n");
    }

    void barvyCteneJednotlive()
    {
        const QString cesta = QStringLiteral("Uzivatele/Pepa.uzi");
        zapis(cesta, "[barvy]\r\npozadi=$FF\r\nChybne pismo=nic\r\n");
        SadaBarev ocekavane;
        ocekavane.BarvaPozadi = 255;
        QCOMPARE(profily::nactiBarvy(cesta), ocekavane);
        QCOMPARE(profily::nactiBarvy(QStringLiteral("Uzivatele/Nikdo.uzi")), SadaBarev{});
    }

    void nastaveniTestu()
    {
        const QString cesta = QStringLiteral("Uzivatele/Pepa.uzi");
        zapis(cesta, novyProfil(QStringLiteral("Pepa")));
        QCOMPARE(profily::nactiNastaveniTestu(cesta), (NastaveniTestu{100, 20}));

        profily::zapisNastaveniTestu(cesta, NastaveniTestu{65535, 0});
        QCOMPARE(obsah(cesta), novyProfil(QStringLiteral("Pepa")) +
                                   "[Tester]\r\nUhozu na splneni=65535\r\nUhozu za chybu=0\r\n");
        QCOMPARE(profily::nactiNastaveniTestu(cesta), (NastaveniTestu{65535, 0}));
    }

    // A section that older readers skip; the lines they know keep every byte.
    void klavesnicePriPsani()
    {
        const QString cesta = QStringLiteral("Uzivatele/Pepa.uzi");
        const QByteArray znamo = novyProfil(QStringLiteral("Pepa")) + "[Barvy]\r\nPozadi=255\r\n";
        zapis(cesta, znamo);
        QVERIFY(profily::nactiKlavesniciPriPsani(cesta));
        QVERIFY(profily::nactiKlavesniciPriPsani(QStringLiteral("Uzivatele/Nikdo.uzi")));

        profily::zapisKlavesniciPriPsani(cesta, false);
        QCOMPARE(obsah(cesta), znamo + "[Psani]\r\nKlavesnice=0\r\n");
        QVERIFY(!profily::nactiKlavesniciPriPsani(cesta));
        profily::zapisKlavesniciPriPsani(cesta, true);
        QCOMPARE(obsah(cesta), znamo + "[Psani]\r\nKlavesnice=1\r\n");
        QVERIFY(profily::nactiKlavesniciPriPsani(cesta));
        QCOMPARE(profily::nactiBarvy(cesta).BarvaPozadi, 255u);

        jenProCteni(cesta);
        QVERIFY_THROWS_EXCEPTION(ChybaSouboru, profily::zapisKlavesniciPriPsani(cesta, false));
    }

    void nastaveniTestuDolnich16Bitu()
    {
        const QString cesta = QStringLiteral("Uzivatele/Pepa.uzi");
        zapis(cesta, "[Tester]\r\nUhozu na splneni=70000\r\nUhozu za chybu=-1\r\n");
        QCOMPARE(profily::nactiNastaveniTestu(cesta), (NastaveniTestu{70000 & 0xFFFF, 65535}));
    }

    void prejmenovani()
    {
        zapis(QStringLiteral("Uzivatele/Pepa.uzi"),
              "[Uzivatel]\r\nJmeno=Pepa\r\nCislo cviceni=8\r\n[Barvy]\r\nPozadi=1\r\n");
        StavUzivatele stav;
        profily::nactiProfil(stav, QStringLiteral("Pepa"));
        QVERIFY(profily::prejmenujProfil(stav, QStringLiteral("Čeněk")));
        QCOMPARE(stav.SouborUzivatele(), QStringLiteral("Uzivatele/Čeněk.uzi"));
        QCOMPARE(stav.JmenoUzivatele(), QStringLiteral("Čeněk"));
        QCOMPARE(stav.CisloCviceni, 8);
        QCOMPARE(vsechnySoubory(), QStringList{QStringLiteral("prace/Uzivatele/Čeněk.uzi")});
        QCOMPARE(obsah(stav.SouborUzivatele()),
                 QByteArray("[Uzivatel]\r\nJmeno=\xC8"
                            "en\xEC"
                            "k\r\nCislo cviceni=8\r\n[Barvy]\r\nPozadi=1\r\n"));
    }

    void prejmenovaniNaExistujiciho()
    {
        zapis(QStringLiteral("Uzivatele/Pepa.uzi"), novyProfil(QStringLiteral("Pepa")));
        zapis(QStringLiteral("Uzivatele/Jana.uzi"), novyProfil(QStringLiteral("Jana")));
        StavUzivatele stav;
        profily::nactiProfil(stav, QStringLiteral("Pepa"));
        QVERIFY(!profily::prejmenujProfil(stav, QStringLiteral("Jana")));
        QCOMPARE(stav.SouborUzivatele(), QStringLiteral("Uzivatele/Pepa.uzi"));
        QCOMPARE(stav.JmenoUzivatele(), QStringLiteral("Pepa"));
        QCOMPARE(obsah(QStringLiteral("Uzivatele/Pepa.uzi")), novyProfil(QStringLiteral("Pepa")));
        QCOMPARE(obsah(QStringLiteral("Uzivatele/Jana.uzi")), novyProfil(QStringLiteral("Jana")));
    }

    void smazani()
    {
        zapis(QStringLiteral("Uzivatele/Pepa.uzi"), novyProfil(QStringLiteral("Pepa")));
        zapis(QStringLiteral("Uzivatele/Jana.uzi"), novyProfil(QStringLiteral("Jana")));
        zapis(QStringLiteral("Uzivatele/Chraneny.uzi"), novyProfil(QStringLiteral("Chraneny")));
        jenProCteni(QStringLiteral("Uzivatele/Chraneny.uzi"));
        profily::smazProfil(QStringLiteral("Pepa"));
        profily::smazProfil(QStringLiteral("Chraneny"));
        profily::smazProfil(QStringLiteral("Nikdo"));
        QCOMPARE(vsechnySoubory(), (QStringList{QStringLiteral("prace/Uzivatele/Chraneny.uzi"),
                                                QStringLiteral("prace/Uzivatele/Jana.uzi")}));
    }

    void seznam()
    {
        for (const char* soubor :
             {"b.uzi", "A.uzi", ".skryty.uzi", "x.UZI", "y.uzi.bak", "z.txt", ".uzi"})
            zapis(QStringLiteral("Uzivatele/") + QLatin1String(soubor), "x");
        QVERIFY(QDir().mkdir(QStringLiteral("Uzivatele/slozka.uzi")));
        QStringList polozky = profily::seznamUzivatelu();
        polozky.sort();
        QCOMPARE(polozky, (QStringList{QStringLiteral(".skryty"), QStringLiteral("A"),
                                       QStringLiteral("b")}));

        QVERIFY(QDir(QStringLiteral("Uzivatele")).removeRecursively());
        QCOMPARE(profily::seznamUzivatelu(), QStringList());
    }
};

QTEST_APPLESS_MAIN(TestProfil)
#include "tst_profil.moc"
