// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform/ChybaSouboru.h"
#include "core/platform/Cp1250.h"
#include "core/profile/Profil.h"

#include "ChybujiciSystem.h"
#include "PracovniSlozka.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QScopeGuard>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

#include <memory>

// The profile operations against the exact bytes they read and write. Each test runs in
// "prace", a fresh working folder inside a temporary folder, so a file that escaped
// "Uzivatele" (or the working folder) would be seen.
class TestProfil : public QObject {
    Q_OBJECT

    std::unique_ptr<PracovniSlozka> m_slozka;

    // Paths given to these helpers are relative to the current folder, which is the working folder
    // "prace", so "Uzivatele/…" lands inside it and "../…" lands beside it in the temporary
    // folder.
    static QByteArray obsah(const QString& cesta) { return PracovniSlozka::obsah(cesta); }
    void zapis(const QString& cesta, const QByteArray& data) { m_slozka->zapis(cesta, data); }
    QStringList vsechnySoubory() const { return m_slozka->vsechnySoubory(); }

    // The exact bytes a fresh profile gets: CRLF line ends, the name converted to Windows-1250,
    // and exercise number 1. Several tests compare files against it byte for byte.
    static QByteArray novyProfil(const QString& jmeno)
    {
        return "[Uzivatel]\r\nJmeno=" + cp1250::zUnicode(jmeno) + "\r\nCislo cviceni=1\r\n";
    }

    // Every file with its bytes.
    QMap<QString, QByteArray> snimek() const
    {
        // Keys are paths relative to the temporary folder, such as "prace/Uzivatele/Pepa.uzi" or
        // "venku.uzi". Each file is read through the working folder's parent, so files outside
        // "prace" are captured too. Two snapshots then differ on any file added, removed or
        // changed anywhere in the tree.
        QMap<QString, QByteArray> soubory;
        for (const QString& soubor : vsechnySoubory())
            soubory.insert(soubor, obsah(m_slozka->cesta() + QStringLiteral("/../") + soubor));
        return soubory;
    }

    // Only read bits are left, so every write path aimed at this file is expected to throw
    // ChybaSouboru and leave the bytes as they were.
    static void jenProCteni(const QString& cesta)
    {
        QFile::setPermissions(cesta, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    }

private slots:
    // Runs before every test function. Each test starts from an empty working folder that holds
    // only an empty "Uzivatele", so files from earlier tests cannot leak in.
    void init()
    {
        m_slozka = std::make_unique<PracovniSlozka>();
        QVERIFY(m_slozka->jePlatna());
        QVERIFY(QDir().mkdir(QStringLiteral("Uzivatele")));
    }

    // Dropping the folder object here lets the next init build a new one from scratch.
    void cleanup() { m_slozka.reset(); }

    // Twenty characters sits at the name limit that nacteni checks. A leading dot must still give
    // an ordinary profile file.
    void vytvoreni_data()
    {
        QTest::addColumn<QString>("jmeno");
        QTest::newRow("plain") << QStringLiteral("Pepa");
        QTest::newRow("Czech letters in Windows-1250") << QStringLiteral("Čeněk Šťastný");
        QTest::newRow("twenty characters") << QStringLiteral("Žofie Dvořáková-Malá");
        QTest::newRow("a leading dot") << QStringLiteral(".Pepa");
    }

    // Beyond the bytes, the listing must hold exactly one file in the whole temporary tree. The
    // profile must also be found by existujeProfil and be the only entry seznamUzivatelu returns.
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
        // The CRLF would otherwise start a new line in the profile and plant a second key after
        // "Jmeno=".
        QTest::newRow("line break") << QStringLiteral("a\r\nCislo cviceni=99");
        QTest::newRow("not in Windows-1250") << QStringLiteral("Ωmega");
        QTest::newRow("empty") << QString();
        QTest::newRow("blanks around, which the profile would drop") << QStringLiteral(" Pepa ");
        QTest::newRow("a tab after") << QStringLiteral("Pepa\t");
    }

    // Each row is refused by creation with an exception, but by renaming with a false return and
    // an unchanged state. Deletion also throws. Throughout, the decoy beside the working folder
    // keeps its bytes and no other file appears.
    void jmenoNikdyCestou()
    {
        QFETCH(QString, jmeno);
        // A decoy sits where "../venku" plus ".uzi" would resolve, so a name used as a path would
        // overwrite it and the byte check below would see it.
        zapis(QStringLiteral("../venku.uzi"), "puvodni");
        QVERIFY_THROWS_EXCEPTION(ChybaSouboru, profily::vytvorProfil(jmeno));
        QCOMPARE(vsechnySoubory(), QStringList{QStringLiteral("venku.uzi")});
        QVERIFY(!profily::existujeProfil(jmeno));

        StavUzivatele stav;
        stav.nastavSoubor(QStringLiteral("Uzivatele/Pepa.uzi"));
        zapis(stav.SouborUzivatele(), novyProfil(QStringLiteral("Pepa")));
        // Renaming reports refusal through its return value rather than an exception, and the
        // state must still point at the old file.
        QVERIFY(!profily::prejmenujProfil(stav, jmeno));
        QCOMPARE(stav.SouborUzivatele(), QStringLiteral("Uzivatele/Pepa.uzi"));
        QVERIFY_THROWS_EXCEPTION(ChybaSouboru, profily::smazProfil(jmeno));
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

    // Three ways the file system can refuse: no "Uzivatele" at all, a folder without write
    // permission (read and search only), and a folder already standing at the profile's path.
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
        // In the third case a folder named "Pepa.uzi" exists, so only "is not a regular file"
        // proves nothing was created.
        QVERIFY(!QFileInfo(QStringLiteral("Uzivatele/Pepa.uzi")).isFile());
    }

    // Anything missing or unreadable falls back to an empty name and exercise number 1. Numbers
    // may use a "0x" or "$" hex prefix, and a prefix with no digits counts as unreadable.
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
        // Of the 24 characters, only the first 20 are kept as the name.
        QTest::newRow("name longer than 20 keeps 20")
            << QByteArray("[Uzivatel]\r\nJmeno=123456789012345678901234\r\n")
            << "12345678901234567890" << 1;
        QTest::newRow("keys of another section ignored")
            << QByteArray("[Barvy]\r\nJmeno=X\r\nCislo cviceni=5\r\n") << "" << 1;
        QTest::newRow("LF line ends, other case")
            << QByteArray("[UZIVATEL]\njmeno=Pepa\nCISLO CVICENI=3\n") << "Pepa" << 3;
        QTest::newRow("empty file") << QByteArray() << "" << 1;
        // The explicit length of 12 keeps the leading NUL byte, which a C-string constructor would
        // stop at.
        QTest::newRow("garbage") << QByteArray("\0\xFF[\r=\n]]==\x81\x98", 12) << "" << 1;
    }

    // Loading by name always sets the file to "Uzivatele/<name>.uzi", whatever the file holds.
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

    // A profile placed by hand may have any name: the one the list shows is the one read
    // and written, with no stray file beside it.
    void dlouhyNazevSouboru_data()
    {
        QTest::addColumn<QString>("polozka");
        QTest::newRow("21 characters") << QStringLiteral("abcdefghijklmnopqrstu");
        QTest::newRow("22 characters") << QStringLiteral("abcdefghijklmnopqrstuv");
        QTest::newRow("60 characters") << QString(60, u'ž');
    }

    void dlouhyNazevSouboru()
    {
        QFETCH(QString, polozka);
        // The path comes from the list entry as it stands, even when the entry is longer than the
        // 20 characters a loaded name keeps.
        const QString cesta = profily::cestaProfilu(polozka);
        zapis(cesta, "[Uzivatel]\r\nJmeno=Pepa\r\nCislo cviceni=4\r\n");
        StavUzivatele stav;
        profily::nactiProfil(stav, polozka);
        QCOMPARE(stav.SouborUzivatele(), cesta);
        QCOMPARE(stav.JmenoUzivatele(), QStringLiteral("Pepa"));
        QCOMPARE(stav.CisloCviceni, 4);
        profily::zapisCisloCviceni(stav.SouborUzivatele(), 5);
        // A single file in the tree shows the number went back into the file that was read, not
        // into one named after the shortened name.
        QCOMPARE(vsechnySoubory(), QStringList{QStringLiteral("prace/") + cesta});
        QCOMPARE(obsah(cesta), QByteArray("[Uzivatel]\r\nJmeno=Pepa\r\nCislo cviceni=5\r\n"));
    }

    // A missing profile resets earlier state to the defaults rather than keeping "Stary" and 9,
    // and loading never creates the file.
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

    // The key line is rewritten as "key=value" without the spaces around "=". A new line always
    // ends in CRLF, whatever the file's own line ends are.
    void zapisCislaCviceni_data()
    {
        QTest::addColumn<QByteArray>("pred");
        QTest::addColumn<QByteArray>("po");
        // The original "CISLO CVICENI" spelling is kept and " = 3" becomes "=-12". The following
        // section is untouched.
        QTest::newRow("replaced in place, key spelling kept")
            << QByteArray(
                   "[Uzivatel]\r\nJmeno=Pepa\r\nCISLO CVICENI = 3\r\n[Barvy]\r\nPozadi=0\r\n")
            << QByteArray(
                   "[Uzivatel]\r\nJmeno=Pepa\r\nCISLO CVICENI=-12\r\n[Barvy]\r\nPozadi=0\r\n");
        // The line goes right after the section's last key and before its blank line. It gets CRLF
        // although the file uses LF.
        QTest::newRow("added at the end of its section, other lines byte for byte")
            << QByteArray("; pozn\n[Uzivatel]\nJmeno=Pepa\n\n[Tester]\r\nUhozu za chybu=5")
            << QByteArray("; pozn\n[Uzivatel]\nJmeno=Pepa\nCislo "
                          "cviceni=-12\r\n\n[Tester]\r\nUhozu za chybu=5");
        // The last line had no line end, so CRLF is added to it before the new section is
        // appended.
        QTest::newRow("section added at the end")
            << QByteArray("[Barvy]\r\nPozadi=0")
            << QByteArray("[Barvy]\r\nPozadi=0\r\n[Uzivatel]\r\nCislo cviceni=-12\r\n");
    }

    void zapisCislaCviceni()
    {
        QFETCH(QByteArray, pred);
        QFETCH(QByteArray, po);
        const QString cesta = QStringLiteral("Uzivatele/Pepa.uzi");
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
        // Only read permission is left, so each of the three writers must fail.
        jenProCteni(cesta);
        auto zapisuj = [&] {
            if (operace == 0)
                profily::zapisCisloCviceni(cesta, 5);
            else if (operace == 1)
                profily::zapisBarvy(cesta, SadaBarev{});
            else
                profily::zapisNastaveniTestu(cesta, NastaveniTestu{});
        };
        // Comparing with the earlier bytes checks that a failed write leaves no partial content
        // behind.
        QVERIFY_THROWS_EXCEPTION(ChybaSouboru, zapisuj());
        QCOMPARE(obsah(cesta), pred);

        // The same for a profile whose folder is gone.
        QVERIFY_THROWS_EXCEPTION(ChybaSouboru,
                                 profily::zapisCisloCviceni(QStringLiteral("Nic/Pepa.uzi"), 5));
        QVERIFY(!QFile::exists(QStringLiteral("Nic")));

        // And for a profile another program renamed or deleted: no ghost comes back.
        QFile::setPermissions(cesta, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // Owner write is given back before removing, so the file is gone by the time the write is
        // tried again.
        QVERIFY(QFile::remove(cesta));
        QVERIFY_THROWS_EXCEPTION(ChybaSouboru, zapisuj());
        QVERIFY(!QFile::exists(cesta));
    }

    // The course moves a learner on, never back behind what another program or the
    // learner's own choice wrote meanwhile.
    void posunCislaCviceni_data()
    {
        QTest::addColumn<int>("ulozene");
        QTest::addColumn<int>("posun");
        QTest::addColumn<int>("po");
        QTest::newRow("on") << 14 << 15 << 15;
        QTest::newRow("never back") << 17 << 15 << 17;
    }

    // The stored number is raised to the given one but never lowered. With 14 and 15 the result is
    // 15. With 17 and 15, 17 stays, and reloading the profile confirms the same value was stored.
    void posunCislaCviceni()
    {
        QFETCH(int, ulozene);
        QFETCH(int, posun);
        QFETCH(int, po);
        const QString cesta = QStringLiteral("Uzivatele/Pepa.uzi");
        zapis(cesta, novyProfil(QStringLiteral("Pepa")));
        profily::zapisCisloCviceni(cesta, ulozene);
        QCOMPARE(profily::posunCisloCviceni(cesta, posun), po);
        StavUzivatele stav;
        profily::nactiProfil(stav, QStringLiteral("Pepa"));
        QCOMPARE(stav.CisloCviceni, po);
    }

    // A profile without a "[Barvy]" section reads as SadaBarev{}. Writing adds the five keys in
    // the aggregate's field order, with values in decimal.
    void barvy()
    {
        const QString cesta = QStringLiteral("Uzivatele/Pepa.uzi");
        zapis(cesta, novyProfil(QStringLiteral("Pepa")));
        QCOMPARE(profily::nactiBarvy(cesta), SadaBarev{});

        // 0xABCDEF is written out as 11259375, so the written form is decimal whatever form the
        // value had in code.
        const SadaBarev nove{1, 2, 0xABCDEF, 16777215, 0};
        profily::zapisBarvy(cesta, nove);
        QCOMPARE(obsah(cesta),
                 novyProfil(QStringLiteral("Pepa")) +
                     "[Barvy]\r\nNormalni pismo=1\r\nSpravne znaky=2\r\n"
                     "Chybne pismo=11259375\r\nPozadi=16777215\r\nPozadi pri chybe=0\r\n");
        QCOMPARE(profily::nactiBarvy(cesta), nove);

        // Written again: replaced in place, nothing appended.
        profily::zapisBarvy(cesta, SadaBarev{});
        // A second write replaces the same five lines with the default values. The file gains no
        // second "[Barvy]".
        QCOMPARE(obsah(cesta),
                 novyProfil(QStringLiteral("Pepa")) +
                     "[Barvy]\r\nNormalni pismo=0\r\nSpravne znaky=65280\r\n"
                     "Chybne pismo=255\r\nPozadi=16777215\r\nPozadi pri chybe=11184895\r\n");
    }

    void barvyCteneJednotlive()
    {
        const QString cesta = QStringLiteral("Uzivatele/Pepa.uzi");
        // Section and key are matched without regard to case, and "$FF" reads as 255. "nic" cannot
        // be read, so that key keeps its default, as do the keys that are absent.
        zapis(cesta, "[barvy]\r\npozadi=$FF\r\nChybne pismo=nic\r\n");
        SadaBarev ocekavane;
        ocekavane.BarvaPozadi = 255;
        QCOMPARE(profily::nactiBarvy(cesta), ocekavane);
        QCOMPARE(profily::nactiBarvy(QStringLiteral("Uzivatele/Nikdo.uzi")), SadaBarev{});
    }

    // A profile without "[Tester]" reads as 100 and 20. Writing appends that section after
    // "[Uzivatel]".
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
        // When the section is absent, or even the file, the setting reads as on.
        const QString cesta = QStringLiteral("Uzivatele/Pepa.uzi");
        const QByteArray znamo = novyProfil(QStringLiteral("Pepa")) + "[Barvy]\r\nPozadi=255\r\n";
        zapis(cesta, znamo);
        QVERIFY(profily::nactiKlavesniciPriPsani(cesta));
        QVERIFY(profily::nactiKlavesniciPriPsani(QStringLiteral("Uzivatele/Nikdo.uzi")));

        // The value goes into a new "[Psani]" section as 0 or 1. Writing it again replaces that
        // line, and the "[Barvy]" value before it still reads as 255.
        profily::zapisKlavesniciPriPsani(cesta, false);
        QCOMPARE(obsah(cesta), znamo + "[Psani]\r\nKlavesnice=0\r\n");
        QVERIFY(!profily::nactiKlavesniciPriPsani(cesta));
        profily::zapisKlavesniciPriPsani(cesta, true);
        QCOMPARE(obsah(cesta), znamo + "[Psani]\r\nKlavesnice=1\r\n");
        QVERIFY(profily::nactiKlavesniciPriPsani(cesta));
        QCOMPARE(profily::nactiBarvy(cesta).BarvaPozadi, 255u);

        // Once write permission is removed, this writer throws just as the others do.
        jenProCteni(cesta);
        QVERIFY_THROWS_EXCEPTION(ChybaSouboru, profily::zapisKlavesniciPriPsani(cesta, false));
    }

    void nastaveniTestuDolnich16Bitu()
    {
        const QString cesta = QStringLiteral("Uzivatele/Pepa.uzi");
        zapis(cesta, "[Tester]\r\nUhozu na splneni=70000\r\nUhozu za chybu=-1\r\n");
        // Only the low 16 bits are kept: 70000 & 0xFFFF is 4464, and -1 becomes 65535.
        QCOMPARE(profily::nactiNastaveniTestu(cesta), (NastaveniTestu{70000 & 0xFFFF, 65535}));
    }

    void prejmenovani()
    {
        zapis(QStringLiteral("Uzivatele/Pepa.uzi"),
              "[Uzivatel]\r\nJmeno=Pepa\r\nCislo cviceni=8\r\n[Barvy]\r\nPozadi=1\r\n");
        StavUzivatele stav;
        profily::nactiProfil(stav, QStringLiteral("Pepa"));
        // Renaming moves the file to the new name and rewrites "Jmeno=" in Windows-1250. The
        // exercise number and the other sections are kept, and the old file is gone.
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
        // The target already exists, so the rename returns false and neither file nor the state
        // changes.
        QVERIFY(!profily::prejmenujProfil(stav, QStringLiteral("Jana")));
        QCOMPARE(stav.SouborUzivatele(), QStringLiteral("Uzivatele/Pepa.uzi"));
        QCOMPARE(stav.JmenoUzivatele(), QStringLiteral("Pepa"));
        QCOMPARE(obsah(QStringLiteral("Uzivatele/Pepa.uzi")), novyProfil(QStringLiteral("Pepa")));
        QCOMPARE(obsah(QStringLiteral("Uzivatele/Jana.uzi")), novyProfil(QStringLiteral("Jana")));
    }

    // A deleted learner's profile and history can be brought back: from the trash, or
    // where there is none, from a folder of their own in "Uzivatele/Smazane".
    void smazani()
    {
        // Pepa has a history file beside the profile, and both must travel together when the
        // profile is deleted.
        zapis(QStringLiteral("Uzivatele/Pepa.uzi"), novyProfil(QStringLiteral("Pepa")));
        zapis(QStringLiteral("Uzivatele/Pepa.his"), "historie\n");
        zapis(QStringLiteral("Uzivatele/Jana.uzi"), novyProfil(QStringLiteral("Jana")));
        zapis(QStringLiteral("Uzivatele/Chraneny.uzi"), novyProfil(QStringLiteral("Chraneny")));
        jenProCteni(QStringLiteral("Uzivatele/Chraneny.uzi"));
        // The guard puts XDG_DATA_HOME back even when a failed check returns from the test early.
        const auto obnova = qScopeGuard(
            [puvodni = qgetenv("XDG_DATA_HOME")] { qputenv("XDG_DATA_HOME", puvodni); });
        // XDG_DATA_HOME is pointed inside the temporary tree, so the trash (its "Trash/files"
        // folder) is made there rather than in the user's real one.
        const QString kos = m_slozka->cesta() + QStringLiteral("/../data");
        QVERIFY(QDir().mkpath(kos));
        qputenv("XDG_DATA_HOME", QFile::encodeName(kos));
        QCOMPARE(profily::smazProfil(QStringLiteral("Pepa")), QString());
        QCOMPARE(obsah(kos + QStringLiteral("/Trash/files/Pepa.his")), QByteArray("historie\n"));
        QVERIFY(QFile::exists(kos + QStringLiteral("/Trash/files/Pepa.uzi")));
        // A read-only profile and a missing profile are both refused with an exception rather than
        // ignored.
        QVERIFY_THROWS_EXCEPTION(ChybaSouboru, profily::smazProfil(QStringLiteral("Chraneny")));
        QVERIFY_THROWS_EXCEPTION(ChybaSouboru, profily::smazProfil(QStringLiteral("Nikdo")));

        // No trash to be had: a file stands where its folder would be made.
        zapis(QStringLiteral("../zadna-data"), "");
        // XDG_DATA_HOME now names a regular file, so no trash folder can be made under it and
        // deletion must fall back to "Uzivatele/Smazane".
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_slozka->cesta() + "/../zadna-data"));
        zapis(QStringLiteral("Uzivatele/Jana.his"), "historie\n");
        // With the fallback, the returned path is that folder, named after the learner and
        // starting as checked below. With the trash, the return was empty.
        const QString slozka = profily::smazProfil(QStringLiteral("Jana"));
        QVERIFY2(slozka.startsWith(QStringLiteral("Uzivatele/Smazane/Jana 20")),
                 qPrintable(slozka));
        QCOMPARE(obsah(slozka + QStringLiteral("/Jana.uzi")), novyProfil(QStringLiteral("Jana")));
        QCOMPARE(obsah(slozka + QStringLiteral("/Jana.his")), QByteArray("historie\n"));
        QCOMPARE(profily::seznamUzivatelu(), QStringList{QStringLiteral("Chraneny")});
    }

    // One rule for both name dialogs: blanks around a name are no part of it.
    void zadaneJmeno_data()
    {
        // Only blanks at either end are dropped, tabs included. A name that is blank throughout
        // becomes empty.
        QTest::addColumn<QString>("napsane");
        QTest::addColumn<QString>("jmeno");
        QTest::newRow("plain") << "Pepa"
                               << "Pepa";
        QTest::newRow("spaces around") << "  Pepa "
                                       << "Pepa";
        QTest::newRow("tabs around") << "\tPepa\t"
                                     << "Pepa";
        QTest::newRow("space inside stays") << " Jana Nová "
                                            << "Jana Nová";
        QTest::newRow("spaces only") << "   "
                                     << "";
        QTest::newRow("a tab only") << "\t"
                                    << "";
        QTest::newRow("empty") << ""
                               << "";
    }

    void zadaneJmeno()
    {
        QFETCH(QString, napsane);
        QFETCH(QString, jmeno);
        // jeJmenoZadano must agree with upravJmeno: a name counts as given exactly when trimming
        // leaves something.
        QCOMPARE(profily::upravJmeno(napsane), jmeno);
        QCOMPARE(profily::jeJmenoZadano(napsane), !jmeno.isEmpty());
        // Any trimmed name that is not empty must also pass the file-name check used for creation.
        if (!jmeno.isEmpty())
            QVERIFY(profily::jePlatneJmenoSouboru(profily::upravJmeno(napsane)));
    }

    // Every write path failing at every system call it makes, reading included: either
    // it fails, says so and every file is as it was, or it succeeds whole.
    void zapisPriSelhani_data()
    {
        QTest::addColumn<int>("operace");
        QTest::newRow("create") << 0;
        QTest::newRow("exercise number") << 1;
        QTest::newRow("colours") << 2;
        QTest::newRow("test settings") << 3;
        QTest::newRow("rename") << 4;
        QTest::newRow("delete") << 5;
    }

    // A first clean run records every system call the operation makes. The test is then rerun once
    // per recorded call, with just that call failing with ENOSPC, and each rerun must end exactly
    // before or exactly after.
    void zapisPriSelhani()
    {
        QFETCH(int, operace);
        const QString pepa = QStringLiteral("Uzivatele/Pepa.uzi");
        const QByteArray profil = novyProfil(QStringLiteral("Pepa")) + "[Barvy]\r\nPozadi=1\r\n";
        // Each run starts from the same files. For creation, "Pepa.uzi" must not exist beforehand.
        auto priprav = [&] {
            QDir(QStringLiteral("Uzivatele")).removeRecursively();
            QDir().mkdir(QStringLiteral("Uzivatele"));
            if (operace != 0)
                zapis(pepa, profil);
        };
        // True when the operation says it succeeded.
        auto proved = [&]() -> bool {
            // The state names Pepa's file so the rename has a profile to move.
            StavUzivatele stav;
            stav.nastavSoubor(pepa);
            try {
                switch (operace) {
                case 0:
                    profily::vytvorProfil(QStringLiteral("Pepa"));
                    return true;
                case 1:
                    profily::zapisCisloCviceni(pepa, 7);
                    return true;
                case 2:
                    profily::zapisBarvy(pepa, SadaBarev{1, 2, 3, 4, 5});
                    return true;
                case 3:
                    profily::zapisNastaveniTestu(pepa, NastaveniTestu{150, 5});
                    return true;
                case 4:
                    return profily::prejmenujProfil(stav, QStringLiteral("Jana"));
                default:
                    profily::smazProfil(QStringLiteral("Pepa"));
                    return true;
                }
            } catch (const ChybaSouboru&) {
                return false;
            }
        };

        priprav();
        const QMap<QString, QByteArray> pred = snimek();
        ChybujiciSystem system;
        // The clean run must succeed, and its points become the list of failures to inject below.
        const QList<ChybujiciSystem::Bod> body = system.bodyOperace([&] { QVERIFY(proved()); });
        const QMap<QString, QByteArray> po = snimek();
        // A change between the two snapshots is required, so the operation cannot pass the loop
        // below simply by doing nothing.
        QVERIFY(pred != po);
        // A rename that went through but whose name could not be written: the file has
        // its new name and its old bytes.
        QMap<QString, QByteArray> prejmenovany = pred;
        // The rename outcome where the file moved but kept Pepa's bytes is built by moving the old
        // entry to the new key.
        prejmenovany.insert(QStringLiteral("prace/Uzivatele/Jana.uzi"),
                            prejmenovany.take(QStringLiteral("prace/") + pepa));

        int selhani = 0;
        for (const ChybujiciSystem::Bod& bod : body) {
            priprav();
            // The failure is armed only for the operation itself. It is switched off again before
            // taking the snapshot, so reading the files back is not affected.
            system.selzi(bod, ENOSPC);
            const bool uspech = proved();
            system.nechejProjit();
            const QMap<QString, QByteArray> vysledek = snimek();
            // A run that reports success, despite its failed call, must match the clean run's
            // result exactly.
            if (uspech) {
                QVERIFY2(vysledek == po, qPrintable(bod.popis()));
                continue;
            }
            ++selhani;
            // The message names the failed point and lists the files found, to show which call
            // left which state.
            QVERIFY2(vysledek == pred || (operace == 4 && vysledek == prejmenovany),
                     qPrintable(bod.popis() + QLatin1Char(' ') + vysledek.keys().join(u',')));
        }
        // Only closing a file that was read can fail unnoticed.
        QVERIFY(selhani >= body.size() - 1);
    }

    // Files in the profile folder that are not what they seem: nothing is written outside
    // the working folder, nothing crashes, and what cannot be done says so.
    void nepratelskeSoubory()
    {
        // The link target lies outside the working folder and looks like a valid profile. Reading
        // it as "Venku" would show the link was followed.
        zapis(QStringLiteral("../venku.txt"), "[Uzivatel]\r\nJmeno=Venku\r\n");
        QVERIFY(QFile::link(m_slozka->cesta() + QStringLiteral("/../venku.txt"),
                            QStringLiteral("Uzivatele/Odkaz.uzi")));
        // A folder named like a profile, the second look-alike.
        QVERIFY(QDir().mkdir(QStringLiteral("Uzivatele/Slozka.uzi")));
        for (const QString& polozka : {QStringLiteral("Odkaz"), QStringLiteral("Slozka")}) {
            StavUzivatele stav;
            // Both load as a damaged profile, with an empty name and number 1, and both writers
            // must throw for them.
            profily::nactiProfil(stav, polozka);
            QCOMPARE(stav.JmenoUzivatele(), QString()); // read as damaged
            QCOMPARE(stav.CisloCviceni, 1);
            QVERIFY_THROWS_EXCEPTION(ChybaSouboru,
                                     profily::zapisBarvy(stav.SouborUzivatele(), SadaBarev{}));
            QVERIFY_THROWS_EXCEPTION(ChybaSouboru,
                                     profily::zapisCisloCviceni(stav.SouborUzivatele(), 3));
        }
        QCOMPARE(obsah(QStringLiteral("../venku.txt")),
                 QByteArray("[Uzivatel]\r\nJmeno=Venku\r\n"));
        // The link is listed, but the folder is not.
        QCOMPARE(profily::seznamUzivatelu(), QStringList{QStringLiteral("Odkaz")});
        // Deleting the link moves the link aside, never what it points at.
        const QString slozka = profily::smazProfil(QStringLiteral("Odkaz"));
        // The link itself is moved aside, and the file it pointed at keeps its bytes, as the check
        // below shows.
        QVERIFY(QFileInfo(slozka + QStringLiteral("/Odkaz.uzi")).isSymLink());
        QCOMPARE(profily::seznamUzivatelu(), QStringList());
        QCOMPARE(obsah(QStringLiteral("../venku.txt")),
                 QByteArray("[Uzivatel]\r\nJmeno=Venku\r\n"));
    }

    // A name Windows-1250 cannot hold cannot be created, but a profile placed by hand
    // under such a name is listed, loads, and can be deleted.
    void jmenoMimoKodovouStranku()
    {
        // Created directly, because vytvorProfil refuses a name Windows-1250 cannot hold.
        zapis(QStringLiteral("Uzivatele/Ωmega.uzi"), "[Uzivatel]\r\nJmeno=Omega\r\n");
        QCOMPARE(profily::seznamUzivatelu(), QStringList{QStringLiteral("Ωmega")});
        StavUzivatele stav;
        profily::nactiProfil(stav, QStringLiteral("Ωmega"));
        QCOMPARE(stav.JmenoUzivatele(), QStringLiteral("Omega"));
        profily::smazProfil(QStringLiteral("Ωmega"));
        QCOMPARE(profily::seznamUzivatelu(), QStringList());
    }

    // A profile named in Windows-1250 bytes, as copied from a Windows disk: the system's
    // listing leaves it out until the start renames it to the same name in UTF-8.
    void nazevVeWindows1250()
    {
        // Opened through the POSIX call with raw bytes, so the file name holds those bytes exactly
        // rather than Qt's encoding of a string.
        const int fd = ::open("Uzivatele/\xC8"
                              "en\xEC"
                              "k.uzi",
                              O_WRONLY | O_CREAT, 0644);
        QVERIFY(fd >= 0);
        const QByteArray obsah = "[Uzivatel]\r\nCislo cviceni=4\r\n";
        QVERIFY(::write(fd, obsah.constData(), obsah.size()) == obsah.size());
        ::close(fd);
        const int jiny = ::open("Uzivatele/\xC8"
                                "ek.txt",
                                O_WRONLY | O_CREAT, 0644);
        ::close(jiny);
        // Cleaning renames the profile to its UTF-8 name. The listing then shows "Čeněk", and the
        // profile loads with its number 4.
        profily::uklidSlozku();
        QCOMPARE(profily::seznamUzivatelu(), QStringList{QStringLiteral("Čeněk")});
        StavUzivatele stav;
        profily::nactiProfil(stav, QStringLiteral("Čeněk"));
        QCOMPARE(stav.CisloCviceni, 4);
        // Only profiles are renamed.
        QCOMPARE(::access("Uzivatele/\xC8"
                          "ek.txt",
                          F_OK),
                 0);
    }

    // Megabytes of blank lines or of keys load and write in linear time; the INI rules
    // still hold around them.
    void velkyProfil_data()
    {
        // Each row's filler is repeated to about 4 MiB. For "k=v\r\n" that is 4194304 / 5, so
        // 838860 copies.
        QTest::addColumn<QByteArray>("vypln");
        QTest::newRow("blank lines") << QByteArray("\r\n");
        QTest::newRow("keys") << QByteArray("k=v\r\n");
        QTest::newRow("sections") << QByteArray("[s]\r\n");
    }

    void velkyProfil()
    {
        QFETCH(QByteArray, vypln);
        // The second "[uzivatel]" differs only in case, so it names the same section as the first.
        const QByteArray obsahProfilu = "[Uzivatel]\r\nJmeno=Pepa\r\n" +
                                        vypln.repeated(4 * 1024 * 1024 / vypln.size()) +
                                        "[uzivatel]\r\nCislo cviceni=9\r\n";
        zapis(QStringLiteral("Uzivatele/Pepa.uzi"), obsahProfilu);
        StavUzivatele stav;
        profily::nactiProfil(stav, QStringLiteral("Pepa"));
        QCOMPARE(stav.JmenoUzivatele(), QStringLiteral("Pepa"));
        QCOMPARE(stav.CisloCviceni, 1); // only the first section of a name counts
        profily::zapisCisloCviceni(stav.SouborUzivatele(), 3);
        // The size grows by exactly one 17-byte line. The number was added once to the first
        // section, and the later section's line was left alone.
        QCOMPARE(obsah(stav.SouborUzivatele()).size(),
                 obsahProfilu.size() + QByteArray("Cislo cviceni=3\r\n").size());
        profily::nactiProfil(stav, QStringLiteral("Pepa"));
        QCOMPARE(stav.CisloCviceni, 3);
    }

    void seznam()
    {
        // The listing takes regular files ending exactly in lowercase ".uzi", hidden ones
        // included. It skips "x.UZI", "y.uzi.bak", "z.txt", the bare ".uzi" and the folder
        // "slozka.uzi".
        for (const char* soubor :
             {"b.uzi", "A.uzi", ".skryty.uzi", "x.UZI", "y.uzi.bak", "z.txt", ".uzi"})
            zapis(QStringLiteral("Uzivatele/") + QLatin1String(soubor), "x");
        QVERIFY(QDir().mkdir(QStringLiteral("Uzivatele/slozka.uzi")));
        QStringList polozky = profily::seznamUzivatelu();
        polozky.sort();
        // The list was sorted first, so only its contents are checked, not its order.
        QCOMPARE(polozky, (QStringList{QStringLiteral(".skryty"), QStringLiteral("A"),
                                       QStringLiteral("b")}));

        // When "Uzivatele" is missing, the list is empty.
        QVERIFY(QDir(QStringLiteral("Uzivatele")).removeRecursively());
        QCOMPARE(profily::seznamUzivatelu(), QStringList());
    }
};

// No application object is made; these tests use only files and the environment.
QTEST_APPLESS_MAIN(TestProfil)
#include "tst_profil.moc"
