// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChybujiciSystem.h"
#include "PracovniSlozka.h"

#include "core/platform/ChybaSouboru.h"
#include "core/platform/Soubory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <utime.h>

// While it lives, the process acts as user 65534 (nobody), who may work in `slozka`.
class JinyUzivatel {
public:
    // The parent, the folder itself, Uzivatele and Testy are opened to everyone so that uid 65534
    // can create files there. The effective uid then switches, which succeeds only when running as
    // the superuser.
    explicit JinyUzivatel(const QString& slozka)
    {
        for (const QString& cesta :
             {QFileInfo(slozka).path(), slozka, slozka + QStringLiteral("/Uzivatele"),
              slozka + QStringLiteral("/Testy")})
            ::chmod(QFile::encodeName(cesta).constData(), 0777);
        m_zmeneno = ::seteuid(65534) == 0;
    }
    // This switches back to uid 0. If that fails, the process aborts rather than let the remaining
    // tests run as the wrong user.
    ~JinyUzivatel()
    {
        if (m_zmeneno && ::seteuid(0) != 0)
            std::abort();
    }

private:
    // This is set only when the switch succeeded, so the destructor restores only what it changed.
    bool m_zmeneno = false;
};

// The one file helper: reading whole, replacing atomically, and what it refuses.
class TestSoubory : public QObject {
    Q_OBJECT

    static QStringList souboryVeSlozce(const QString& slozka = QStringLiteral("."))
    {
        // Hidden and system entries are listed so that dot-prefixed temporary files show up.
        // Sorting by name makes the lists comparable with QCOMPARE.
        return QDir(slozka).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }

private slots:
    void zapisNahradiCelySoubor()
    {
        PracovniSlozka slozka;
        slozka.zapis(QStringLiteral("a.tst"), QByteArray(5000, 'x'));
        // ReadOther is set here so the check below can see whether zapisAtomicky carries the mode
        // over to the replacement.
        QFile::setPermissions(QStringLiteral("a.tst"), QFileDevice::ReadOwner |
                                                           QFileDevice::WriteOwner |
                                                           QFileDevice::ReadOther);
        soubory::zapisAtomicky(QStringLiteral("a.tst"), "novy");
        QCOMPARE(soubory::nactiCely(QStringLiteral("a.tst")), QByteArray("novy"));
        // Only a.tst is left in the folder, with no temporary file beside it.
        QCOMPARE(souboryVeSlozce(), QStringList{QStringLiteral("a.tst")});
        // The replacement keeps what others may do with the file.
        QCOMPARE(QFile::permissions(QStringLiteral("a.tst")) & QFileDevice::ReadOther,
                 QFileDevice::ReadOther);

        // Empty content written to a path that does not exist yet still creates an empty file.
        soubory::zapisAtomicky(QStringLiteral("novy.tst"), {});
        QCOMPARE(soubory::nactiCely(QStringLiteral("novy.tst")), QByteArray());
    }

    // A write the system cuts short goes on where it stopped.
    void kratkeZapisySeDopisi()
    {
        PracovniSlozka slozka;
        ChybujiciSystem system;
        // Each write call moves at most 7 bytes. The content is 10 + 180 + 600 = 790 bytes, so it
        // takes 113 calls, all of which must continue where the last one stopped.
        system.nejvyseBajtuZapisu = 7;
        QByteArray obsah;
        for (int i = 0; i < 300; ++i)
            obsah += QByteArray::number(i);
        soubory::zapisAtomicky(QStringLiteral("a.uzi"), obsah);
        QCOMPARE(soubory::nactiCely(QStringLiteral("a.uzi")), obsah);
    }

    // Every call of a write failing, with the reasons a disk gives: the old file stays
    // byte for byte, no temporary file remains, and the error names the file and the
    // system's reason.
    void selhaniKazdehoVolani_data()
    {
        QTest::addColumn<int>("cisloChyby");
        QTest::addColumn<QString>("duvod");
        // ENOSPC and EDQUOT yield the same message.
        QTest::newRow("full disk") << ENOSPC << QStringLiteral("Na disku není dostatek místa.");
        QTest::newRow("device error")
            << EIO << QStringLiteral("Chyba vstupu nebo výstupu zařízení.");
        QTest::newRow("quota") << EDQUOT << QStringLiteral("Na disku není dostatek místa.");
    }

    void selhaniKazdehoVolani()
    {
        QFETCH(int, cisloChyby);
        QFETCH(QString, duvod);
        PracovniSlozka slozka;
        const QByteArray stary = "[Uzivatel]\r\nJmeno=Pepa\r\n";
        // Large enough to take several writes.
        const QByteArray novy = QByteArray(200 * 1024, 'n');
        ChybujiciSystem system;
        const auto zapis = [&] { soubory::zapisAtomicky(QStringLiteral("p.uzi"), novy); };
        slozka.zapis(QStringLiteral("p.uzi"), stary);
        // One run records every system call of the write as a failure point. The 200 KiB content
        // makes sure several writes appear among them.
        const QList<ChybujiciSystem::Bod> body = system.bodyOperace(zapis);
        QVERIFY(body.size() >= 7); // open, 4 writes, sync, close, rename

        for (const ChybujiciSystem::Bod& bod : body) {
            // The old content is restored before each point, so every point starts from the same
            // file.
            slozka.zapis(QStringLiteral("p.uzi"), stary);
            // Only this one point fails with cisloChyby. nechejProjit afterwards lets calls
            // through again before the checks read the folder.
            system.selzi(bod, cisloChyby);
            QString chyba;
            try {
                zapis();
            } catch (const ChybaSouboru& c) {
                chyba = c.text();
            }
            system.nechejProjit();
            // If no exception came, chyba stays empty and this compare fails.
            QCOMPARE(chyba, QStringLiteral("Nelze zapsat soubor p.uzi: ") + duvod);
            QVERIFY2(PracovniSlozka::obsah(QStringLiteral("p.uzi")) == stary,
                     qPrintable(bod.popis()));
            // On failure, the message names the point and the files found.
            QVERIFY2(souboryVeSlozce() == QStringList{QStringLiteral("p.uzi")},
                     qPrintable(bod.popis() + QLatin1Char(' ') + souboryVeSlozce().join(u',')));
        }
    }

    // What is refused before anything is written, for a file the write must not touch.
    void odmitnuteCile_data()
    {
        QTest::addColumn<QString>("pripad");
        QTest::addColumn<QString>("zprava");
        QTest::newRow("symbolic link")
            << "odkaz"
            << "Nelze zapsat soubor Uzivatele/p.uzi: Soubor je symbolický odkaz.";
        QTest::newRow("folder")
            << "slozka"
            << "Nelze zapsat soubor Uzivatele/p.uzi: Na místě souboru je složka.";
        QTest::newRow("read-only file")
            << "jen pro cteni"
            << "Nelze zapsat soubor Uzivatele/p.uzi: Přístup byl odepřen.";
        QTest::newRow("read-only folder")
            << "slozka jen pro cteni"
            << "Nelze zapsat soubor Uzivatele/p.uzi: Přístup byl odepřen.";
        QTest::newRow("no folder")
            << "bez slozky"
            << "Nelze zapsat soubor Uzivatele/p.uzi: Systém nemůže nalézt uvedenou cestu.";
        QTest::newRow("a file in the folder's place")
            << "soubor misto slozky"
            << "Nelze zapsat soubor Uzivatele/p.uzi: Část cesty není složka.";
    }

    void odmitnuteCile()
    {
        QFETCH(QString, pripad);
        QFETCH(QString, zprava);
        PracovniSlozka slozka;
        slozka.zapis(QStringLiteral("venku.txt"), "venku");
        QDir().mkdir(QStringLiteral("Uzivatele"));
        const QString cesta = QStringLiteral("Uzivatele/p.uzi");
        // Each case puts something other than a writable file at Uzivatele/p.uzi or breaks its
        // folder.
        if (pripad == "odkaz") {
            QVERIFY(
                QFile::link(QDir::current().absoluteFilePath(QStringLiteral("venku.txt")), cesta));
        } else if (pripad == "slozka") {
            QVERIFY(QDir().mkdir(cesta));
        } else if (pripad == "jen pro cteni") {
            slozka.zapis(cesta, "stary");
            QFile::setPermissions(cesta, QFileDevice::ReadOwner);
        } else if (pripad == "slozka jen pro cteni") {
            QFile::setPermissions(QStringLiteral("Uzivatele"),
                                  QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        } else if (pripad == "bez slozky") {
            QDir().rmdir(QStringLiteral("Uzivatele"));
        } else {
            // Uzivatele becomes a plain file, so a part of the path is not a folder.
            QDir().rmdir(QStringLiteral("Uzivatele"));
            slozka.zapis(QStringLiteral("Uzivatele"), "soubor");
        }
        // The first call checks the exception type, and the second reads its text. The second also
        // shows that the refusal holds after a first attempt.
        QVERIFY_THROWS_EXCEPTION(ChybaSouboru, soubory::zapisAtomicky(cesta, "novy"));
        try {
            soubory::zapisAtomicky(cesta, "novy");
        } catch (const ChybaSouboru& chyba) {
            QCOMPARE(chyba.text(), zprava);
        }
        // The file outside, which the link points to, keeps its content.
        QCOMPARE(PracovniSlozka::obsah(QStringLiteral("venku.txt")), QByteArray("venku"));
        // Only the planted entry may remain in Uzivatele, with no temporary file left beside it.
        if (QFileInfo(QStringLiteral("Uzivatele")).isDir())
            QVERIFY(souboryVeSlozce(QStringLiteral("Uzivatele")).size() <= 1);
    }

    void cteni()
    {
        PracovniSlozka slozka;
        // 3 × 64 KiB + 17 = 196625 bytes, so the content spans more than three 64 KiB blocks with
        // a 17-byte remainder.
        const QByteArray velky(3 * 64 * 1024 + 17, 'v');
        slozka.zapis(QStringLiteral("velky.txt"), velky);
        QCOMPARE(soubory::nactiCely(QStringLiteral("velky.txt")), velky);
        // For a missing file, nactiExistujici returns nullopt while nactiCely throws.
        QCOMPARE(soubory::nactiExistujici(QStringLiteral("chybi.txt")), std::nullopt);
        QVERIFY_THROWS_EXCEPTION(ChybaSouboru, soubory::nactiCely(QStringLiteral("chybi.txt")));
        // A folder given as the file is refused with an exception.
        QVERIFY_THROWS_EXCEPTION(ChybaSouboru, soubory::nactiExistujici(QStringLiteral(".")));

        // A pipe would block a plain open until someone writes to it.
        QVERIFY(::mkfifo("roura", 0600) == 0);
        // The pipe has no writer, so a call that blocked would hang the test instead of throwing.
        QVERIFY_THROWS_EXCEPTION(ChybaSouboru, soubory::nactiCely(QStringLiteral("roura")));

        // A command-line tool given a link by name follows it; the program never does.
        QVERIFY(QFile::link(QStringLiteral("velky.txt"), QStringLiteral("odkaz.txt")));
        // Only with Odkaz::Nasledovat is the link read through. nactiExistujici with its default
        // refuses the same link.
        QCOMPARE(soubory::nactiCely(QStringLiteral("odkaz.txt"), soubory::Odkaz::Nasledovat),
                 velky);
        QVERIFY_THROWS_EXCEPTION(ChybaSouboru,
                                 soubory::nactiExistujici(QStringLiteral("odkaz.txt")));
    }

    // Of a file over the limit only the lines beginning in its last part come, in blocks,
    // and the helper says how much it left out.
    void cteniKonce()
    {
        PracovniSlozka slozka;
        slozka.zapis(QStringLiteral("h.his"), "prvni\ndruhy\ntreti\n");
        QByteArray precteno;
        const auto cti = [&](qint64 nejvice) {
            precteno.clear();
            return soubory::ctiPoBlocich(QStringLiteral("h.his"), nejvice,
                                         [&](QByteArrayView blok) { precteno += blok; });
        };
        // The file is three lines of 6 bytes, 18 bytes in all. With a limit of 12, the last 12
        // bytes start at offset 6, a line start, so 6 are left out. With 10 they start at 8,
        // inside "druhy", so everything up to the next line start at 12 is skipped. With 3 they
        // start at 15 and no line begins after that, so all 18 are skipped and nothing arrives.
        QCOMPARE(cti(1000), std::optional<qint64>(0));
        QCOMPARE(precteno, QByteArray("prvni\ndruhy\ntreti\n"));
        QCOMPARE(cti(12), std::optional<qint64>(6)); // begins exactly at a line
        QCOMPARE(precteno, QByteArray("druhy\ntreti\n"));
        QCOMPARE(cti(10), std::optional<qint64>(12)); // begins inside "druhy"
        QCOMPARE(precteno, QByteArray("treti\n"));
        QCOMPARE(cti(3), std::optional<qint64>(18));
        QCOMPARE(precteno, QByteArray());
        // A missing file gives nullopt, and the callback is never called.
        QCOMPARE(soubory::ctiPoBlocich(QStringLiteral("nic.his"), 10, [](QByteArrayView) {}),
                 std::nullopt);
    }

    // What a classmate can plant in the shared folder in place of each kind of file the
    // program reads or writes: nothing is read or written through it, nothing outside
    // changes or comes to be, nothing blocks, and the refusal names the file and why.
    void podstrceneSoubory_data()
    {
        QTest::addColumn<QString>("soubor");
        QTest::addColumn<QString>("operace");
        QTest::addColumn<QString>("podstrceno");
        QTest::addColumn<QString>("duvod");
        // Each file is paired with the operation the program performs on it: cteni, zapis, or
        // pripojeni, which appends a line.
        const std::pair<const char*, const char*> soubory[] = {
            {"Uzivatele/Eva.uzi", "cteni"}, {"Uzivatele/Eva.uzi", "zapis"},
            {"Uzivatele/Eva.his", "cteni"}, {"Uzivatele/Eva.his", "pripojeni"},
            {"Testy/a.tst", "cteni"},       {"Testy/a.tst", "zapis"},
            {"Osnovy.dat", "cteni"},        {"vysledky.csv", "zapis"},
        };
        // The empty reason of "slozka je odkaz" is filled in per row with the folder's name.
        const std::pair<const char*, const char*> pripady[] = {
            {"odkaz", "Soubor je symbolický odkaz."},
            {"odkaz nikam", "Soubor je symbolický odkaz."},
            {"slozka", "Na místě souboru je složka."},
            {"roura", "Na místě souboru je zařízení nebo roura."},
            {"zarizeni", "Na místě souboru je zařízení nebo roura."},
            {"cizi", "Přístup byl odepřen."},
            {"slozka je odkaz", ""},
        };
        for (const auto& [soubor, operace] : soubory) {
            for (const auto& [podstrceno, duvod] : pripady) {
                // This takes the path up to the last '/': "Uzivatele/Eva.uzi" gives "Uzivatele",
                // while "Osnovy.dat" gives an empty string.
                const QString slozka = QString::fromUtf8(soubor).section(u'/', 0, -2);
                // Another user's file may be read, never written; only the program's own
                // folders are refused as links.
                if ((podstrceno == QLatin1String("cizi") && QLatin1String(operace) == "cteni") ||
                    (podstrceno == QLatin1String("slozka je odkaz") && slozka.isEmpty()))
                    continue;
                QString text = QString::fromUtf8(duvod);
                if (text.isEmpty())
                    text = QStringLiteral("Složka %1 je symbolický odkaz.").arg(slozka);
                // There is one row per file, operation and planted kind, minus the combinations
                // skipped above.
                QTest::addRow("%s %s, %s", soubor, operace, podstrceno)
                    << soubor << operace << podstrceno << text;
            }
        }
    }

    void podstrceneSoubory()
    {
        QFETCH(QString, soubor);
        QFETCH(QString, operace);
        QFETCH(QString, podstrceno);
        QFETCH(QString, duvod);
        PracovniSlozka slozka;
        // venku lies beside the working folder, outside it, and is where every planted link
        // points.
        const QString venku = QDir(slozka.cesta()).absoluteFilePath(QStringLiteral("../venku"));
        slozka.zapis(QStringLiteral("../venku/cil.txt"), "cizi obsah");
        QDir().mkpath(QStringLiteral("Uzivatele"));
        QDir().mkpath(QStringLiteral("Testy"));
        const QByteArray nativni = QFile::encodeName(soubor);
        if (podstrceno == QLatin1String("odkaz")) {
            QVERIFY(QFile::link(venku + QStringLiteral("/cil.txt"), soubor));
        } else if (podstrceno == QLatin1String("odkaz nikam")) {
            // This link points at a file that does not exist. The check on venku below shows that
            // no operation created it.
            QVERIFY(QFile::link(venku + QStringLiteral("/novy.txt"), soubor));
        } else if (podstrceno == QLatin1String("slozka")) {
            QVERIFY(QDir().mkdir(soubor));
        } else if (podstrceno == QLatin1String("roura")) {
            QVERIFY(::mkfifo(nativni.constData(), 0666) == 0);
        } else if (podstrceno == QLatin1String("zarizeni")) {
            if (::mknod(nativni.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                QSKIP("only the superuser makes a device node");
        } else if (podstrceno == QLatin1String("cizi")) {
            if (::geteuid() != 0)
                QSKIP("only the superuser plants a file of another user");
            // The superuser writes this file, so it belongs to root. The operation later runs as
            // uid 65534.
            slozka.zapis(soubor, "cizi obsah");
        } else {
            // The file's whole folder is replaced by a link to venku.
            const QString nazevSlozky = soubor.section(u'/', 0, -2);
            QDir(nazevSlozky).removeRecursively();
            QVERIFY(QFile::link(venku, nazevSlozky));
        }

        const auto proved = [&] {
            // The 1 << 20 limit for reading is far above what any planted target holds.
            if (operace == QLatin1String("cteni"))
                soubory::ctiPoBlocich(soubor, 1 << 20, [](QByteArrayView) {});
            else if (operace == QLatin1String("zapis"))
                soubory::zapisAtomicky(soubor, "novy obsah");
            else
                soubory::pripojRadek(soubor, "novy radek\n");
        };
        QString chyba;
        {
            // The program runs as the learner; the superuser plays one with uid 65534, who
            // may work in the folder but owns none of its files.
            std::optional<JinyUzivatel> jako;
            // Only the "cizi" case runs as uid 65534. The scope ends before the checks, so they
            // run as the original user again.
            if (podstrceno == QLatin1String("cizi"))
                jako.emplace(slozka.cesta());
            try {
                proved();
            } catch (const ChybaSouboru& c) {
                chyba = c.text();
            }
        }
        // The message must end in the row's reason and contain the file's path.
        QVERIFY2(chyba.endsWith(QStringLiteral(": ") + duvod), qPrintable(chyba));
        QVERIFY2(chyba.contains(soubor), qPrintable(chyba));
        QCOMPARE(PracovniSlozka::obsah(venku + QStringLiteral("/cil.txt")),
                 QByteArray("cizi obsah"));
        // Nothing new appeared in venku: neither a temporary file nor novy.txt.
        QCOMPARE(QDir(venku).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList{QStringLiteral("cil.txt")});
        // The other user's file keeps its content.
        if (podstrceno == QLatin1String("cizi"))
            QCOMPARE(PracovniSlozka::obsah(soubor), QByteArray("cizi obsah"));
    }

    // The start-up clean-up does nothing inside a folder that a link stands in for.
    void uklidNeprojdeOdkazem()
    {
        PracovniSlozka slozka;
        const QString venku = QDir(slozka.cesta()).absoluteFilePath(QStringLiteral("../venku"));
        slozka.zapis(QStringLiteral("../venku/.tukal-zapis-0123abcd"), "x");
        // These two files are what the clean-up and the renaming would act on if they went through
        // the link.
        slozka.zapis(QStringLiteral("../venku/Pep\xE1.uzi"), "x");
        // Setting both times to 1000000000 seconds since the epoch makes the temporary file old
        // enough to count for removal.
        const struct utimbuf davno {
            1000000000, 1000000000
        };
        QVERIFY(::utime(QFile::encodeName(venku + QStringLiteral("/.tukal-zapis-0123abcd")),
                        &davno) == 0);
        QVERIFY(QFile::link(venku, QStringLiteral("Uzivatele")));
        const QStringList pred = QDir(venku).entryList(QDir::Files | QDir::Hidden);
        soubory::uklidDocasneSoubory(QStringLiteral("Uzivatele"));
        soubory::prejmenujNazvyMimoUtf8(QStringLiteral("Uzivatele"),
                                        [](QByteArrayView) { return QStringLiteral("novy.uzi"); });
        // The folder outside is exactly as before.
        QCOMPARE(QDir(venku).entryList(QDir::Files | QDir::Hidden), pred);
        // For a folder that is a link, the file list comes back empty.
        QVERIFY(soubory::nazvySouboru(QStringLiteral("Uzivatele")).isEmpty());
    }

    void chybaCteni()
    {
        PracovniSlozka slozka;
        slozka.zapis(QStringLiteral("a.txt"), "abc");
        ChybujiciSystem system;
        // The first read call fails with EIO.
        system.selzi({ChybujiciSystem::Cteni, 1}, EIO);
        try {
            soubory::nactiCely(QStringLiteral("a.txt"));
            // Reaching this line means the failed read was not reported.
            QFAIL("read reported as success");
        } catch (const ChybaSouboru& chyba) {
            QCOMPARE(
                chyba.text(),
                QStringLiteral("Nelze číst soubor a.txt: Chyba vstupu nebo výstupu zařízení."));
        }
    }

    void prejmenovaniNikdyNenahradi()
    {
        PracovniSlozka slozka;
        slozka.zapis(QStringLiteral("a"), "a");
        slozka.zapis(QStringLiteral("b"), "b");
        // Renaming onto an existing name throws and leaves b as it was.
        QVERIFY_THROWS_EXCEPTION(ChybaSouboru,
                                 soubory::prejmenuj(QStringLiteral("a"), QStringLiteral("b")));
        QCOMPARE(PracovniSlozka::obsah(QStringLiteral("b")), QByteArray("b"));
        // Renaming to a free name succeeds, so only b and c remain.
        soubory::prejmenuj(QStringLiteral("a"), QStringLiteral("c"));
        QCOMPARE(souboryVeSlozce(), (QStringList{QStringLiteral("b"), QStringLiteral("c")}));
        soubory::smaz(QStringLiteral("c"));
        // Deleting a file that is already gone throws.
        QVERIFY_THROWS_EXCEPTION(ChybaSouboru, soubory::smaz(QStringLiteral("c")));
    }

    // Only the program's own temporary files go, and only once no write can be using them.
    void uklidDocasnychSouboru()
    {
        PracovniSlozka slozka;
        const QStringList stare{QStringLiteral(".tukal-zapis-0123abcd")};
        // The first name here keeps its current time and stays because it is fresh. The other
        // three are made old, but their names differ from the pattern of stare by a suffix or a
        // short tail, so they stay too.
        const QStringList zustanou{QStringLiteral(".tukal-zapis-89abcdef"), // fresh
                                   QStringLiteral(".tukal-zapis-1.uzi"),
                                   QStringLiteral(".tukal-zapis-0123abcd.uzi"),
                                   QStringLiteral("Pepa.uzi")};
        for (const QString& nazev : stare + zustanou)
            slozka.zapis(QStringLiteral("Uzivatele/") + nazev, "x");
        // mid(1) skips the fresh file, so only these names get the old time.
        for (const QString& nazev : stare + zustanou.mid(1)) {
            const struct utimbuf davno {
                1000000000, 1000000000
            };
            QVERIFY(::utime(QFile::encodeName(QStringLiteral("Uzivatele/") + nazev).constData(),
                            &davno) == 0);
        }
        soubory::uklidDocasneSoubory(QStringLiteral("Uzivatele"));
        QStringList ocekavane = zustanou;
        ocekavane.sort();
        QCOMPARE(souboryVeSlozce(QStringLiteral("Uzivatele")), ocekavane);
        // A missing folder makes the clean-up do nothing, without throwing.
        soubory::uklidDocasneSoubory(QStringLiteral("Nic")); // no folder, nothing to do
    }
};

QTEST_GUILESS_MAIN(TestSoubory)
#include "tst_soubory.moc"
