// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/PracovniSlozkaProgramu.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <unistd.h>

using pracovni_slozka::Prostredi;

namespace {

// Tests pracovni_slozka. It checks how the user data folder follows XDG_DATA_HOME or falls back to
// the home folder, and how priprav picks the working folder: a folder holding an Osnovy.dat file
// is taken as it is, otherwise tukal with Testy and Uzivatele is created under the data folder. It
// also checks the message priprav gives, and the tree it leaves untouched, when creation fails,
// and that prejdiDoPracovniSlozky moves into the working folder and clears stale write leftovers
// there. Each test gets a fresh temporary root holding jinde, domov and a plain file soubor.
void zapis(const QString& soubor, const QByteArray& obsah)
{
    // Parent folders are made first. QVERIFY returns only from this helper, so a failed open ends
    // the helper but not the calling test.
    QDir().mkpath(QFileInfo(soubor).path());
    QFile f(soubor);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(obsah);
}

// Every file and folder under `koren`, relative to it, sorted: what a failed start must
// leave exactly as it found.
QStringList obsahStromu(const QString& koren)
{
    // Hidden is needed to list .local and the dot-named leftovers, and the sort makes the
    // comparison independent of iteration order.
    QStringList vse;
    QDirIterator it(koren, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        vse << QDir(koren).relativeFilePath(it.next());
    vse.sort();
    return vse;
}

} // namespace

class TestPracovniSlozkaProgramu : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_koren;
    QString koren() const { return m_koren->path(); }
    // The order is the start folder, the home folder, then XDG_DATA_HOME, where an empty xdg means
    // it is unset.
    Prostredi prostredi(const QString& xdg = {}) const
    {
        return {koren() + "/jinde", koren() + "/domov", xdg};
    }

private slots:
    void init()
    {
        // init runs before each test, and replacing the unique_ptr deletes the previous
        // QTemporaryDir, which removes its tree.
        m_koren = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir().mkpath(koren() + "/jinde"));
        QVERIFY(QDir().mkpath(koren() + "/domov"));
        zapis(koren() + "/soubor", "x");
    }

    void uzivatelskaData_data()
    {
        QTest::addColumn<QString>("xdg");
        QTest::addColumn<QString>("ocekavana");
        // "@" stands for the root. A relative path, a dotted path or a path naming a file falls
        // back to domov/.local/share. An absolute path is taken even before it exists, without its
        // trailing slash.
        QTest::newRow("unset") << ""
                               << "domov/.local/share";
        QTest::newRow("an absolute folder") << "@/data"
                                            << "data";
        QTest::newRow("an absolute path not yet there") << "@/nove/data/"
                                                        << "nove/data";
        QTest::newRow("relative: unset") << "data"
                                         << "domov/.local/share";
        QTest::newRow("relative with dots: unset") << "./data"
                                                   << "domov/.local/share";
        QTest::newRow("a file: unset") << "@/soubor"
                                       << "domov/.local/share";
    }
    void uzivatelskaData()
    {
        QFETCH(QString, xdg);
        QFETCH(QString, ocekavana);
        xdg.replace("@", koren());
        QCOMPARE(pracovni_slozka::uzivatelskaData(prostredi(xdg)), koren() + "/" + ocekavana);
    }

    void slozkaSKurzemSeBereJakJe()
    {
        // A real Osnovy.dat in jinde makes priprav take jinde as it is and create nothing under
        // domov.
        zapis(koren() + "/jinde/Osnovy.dat", "kurz");
        const auto volba = pracovni_slozka::priprav(prostredi());
        QCOMPARE(volba.chyba, QString());
        QCOMPARE(volba.slozka, koren() + "/jinde");
        QCOMPARE(obsahStromu(koren() + "/jinde"), QStringList{"Osnovy.dat"});
        QCOMPARE(obsahStromu(koren() + "/domov"), QStringList());
    }

    void slozkaJmenemOsnovyNeniKurz()
    {
        // A folder named Osnovy.dat does not count, so the default under domov is chosen.
        QVERIFY(QDir().mkpath(koren() + "/jinde/Osnovy.dat"));
        QCOMPARE(pracovni_slozka::priprav(prostredi()).slozka,
                 koren() + "/domov/.local/share/tukal");
    }

    void prvniStartZalozi()
    {
        // With nothing in jinde and XDG unset, the first start creates tukal with Testy and
        // Uzivatele under domov.
        const auto volba = pracovni_slozka::priprav(prostredi());
        QCOMPARE(volba.chyba, QString());
        QCOMPARE(volba.slozka, koren() + "/domov/.local/share/tukal");
        // Whole, and no temporary folder beside it.
        QCOMPARE(obsahStromu(koren() + "/domov"),
                 (QStringList{".local", ".local/share", ".local/share/tukal",
                              ".local/share/tukal/Testy", ".local/share/tukal/Uzivatele"}));
        QCOMPARE(obsahStromu(koren() + "/jinde"), QStringList());
    }

    void dalsiStartNicNeprepise()
    {
        const QString slozka = koren() + "/data/tukal";
        zapis(slozka + "/Uzivatele/Jana.uzi", "[Uzivatel]\r\nJmeno=Jana\r\n");
        zapis(slozka + "/Osnovy.dat", "uciteluv kurz");
        // An existing tukal under XDG_DATA_HOME keeps its files byte for byte; only the missing
        // Testy appears.
        const auto volba = pracovni_slozka::priprav(prostredi(koren() + "/data"));
        QCOMPARE(volba.chyba, QString());
        QCOMPARE(volba.slozka, slozka);
        QCOMPARE(obsahStromu(slozka),
                 (QStringList{"Osnovy.dat", "Testy", "Uzivatele", "Uzivatele/Jana.uzi"}));
        QFile profil(slozka + "/Uzivatele/Jana.uzi");
        QVERIFY(profil.open(QIODevice::ReadOnly));
        QCOMPARE(profil.readAll(), QByteArray("[Uzivatel]\r\nJmeno=Jana\r\n"));
    }

    void slozkuNelzeZalozit_data()
    {
        QTest::addColumn<QString>("xdg");
        QTest::addColumn<QString>("slozka");
        QTest::addColumn<QString>("duvod");
        QTest::newRow("a file where the folder belongs") << "@/data"
                                                         << "@/data/tukal"
                                                         << "Soubor již existuje.";
        // soubor is the plain file made in init, so any path through it cannot be created.
        QTest::newRow("a file on the way") << "@/soubor/pod"
                                           << "@/soubor/pod/tukal"
                                           << "Část cesty není složka.";
        QTest::newRow("a file system nobody writes in") << "/proc"
                                                        << "/proc/tukal"
                                                        << "Systém nemůže nalézt uvedenou cestu.";
    }
    void slozkuNelzeZalozit()
    {
        QFETCH(QString, xdg);
        QFETCH(QString, slozka);
        QFETCH(QString, duvod);
        xdg.replace("@", koren());
        slozka.replace("@", koren());
        // A file at data/tukal exists in every row. The first row runs into it, and the other rows
        // must leave it alone.
        zapis(koren() + "/data/tukal", "soubor");
        // A snapshot of the whole root, so any folder made along the way and left behind shows up
        // as a difference.
        const QStringList pred = obsahStromu(koren());
        const auto volba = pracovni_slozka::priprav(prostredi(xdg));
        QCOMPARE(volba.chyba, "Pracovní složku " + slozka + " nelze vytvořit: " + duvod);
        QCOMPARE(obsahStromu(koren()), pred);
    }

    void slozkaBezPrava()
    {
        // Root is not stopped by the missing write permission, so this case cannot be set up for
        // it.
        if (::geteuid() == 0)
            QSKIP("root writes into read-only folders");
        QVERIFY(QDir().mkpath(koren() + "/domov/.local/share"));
        // share becomes read and search only for its owner, so tukal cannot be created inside it.
        QFile::setPermissions(koren() + "/domov/.local/share",
                              QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        const auto volba = pracovni_slozka::priprav(prostredi());
        // Write permission comes back before any QCOMPARE, because a failed compare returns at
        // once and QTemporaryDir must still be able to remove the tree.
        QFile::setPermissions(koren() + "/domov/.local/share", QFileDevice::ReadOwner |
                                                                   QFileDevice::WriteOwner |
                                                                   QFileDevice::ExeOwner);
        QCOMPARE(volba.chyba, "Pracovní složku " + koren() +
                                  "/domov/.local/share/tukal nelze vytvořit: "
                                  "Přístup byl odepřen.");
        QCOMPARE(obsahStromu(koren() + "/domov"), (QStringList{".local", ".local/share"}));
    }

    void prechodDoSlozky()
    {
        const QString puvodni = QDir::currentPath();
        zapis(koren() + "/jinde/Osnovy.dat", "kurz");
        // Started inside jinde with its Osnovy.dat, the call must stay there. The current folder
        // is restored before the checks, so a failure does not leave the process elsewhere.
        QVERIFY(QDir::setCurrent(koren() + "/jinde"));
        const QString chyba = pracovni_slozka::prejdiDoPracovniSlozky();
        const QString ted = QDir::currentPath();
        QDir::setCurrent(puvodni);
        QCOMPARE(chyba, QString());
        QCOMPARE(ted, koren() + "/jinde");
    }

    // Stale write leftovers are cleared in the working folder the program moves into,
    // never in the folder it happened to be started from.
    void uklidJenVPracovniSlozce()
    {
        const QString puvodni = QDir::currentPath();
        // A write leftover inside Uzivatele. Both copies are dated two days back so that they
        // count as stale.
        const QString zbytek = "/Uzivatele/.tukal-zapis-0123abcd";
        const QString spusteni = koren() + "/jinde";
        const QString pracovni = koren() + "/data/tukal";
        for (const QString& slozka : {spusteni, pracovni}) {
            zapis(slozka + zbytek, "zbytek");
            QFile soubor(slozka + zbytek);
            QVERIFY(soubor.open(QIODevice::ReadWrite));
            QVERIFY(soubor.setFileTime(QDateTime::currentDateTimeUtc().addDays(-2),
                                       QFileDevice::FileModificationTime));
        }
        QVERIFY(QDir().mkpath(pracovni + "/Testy"));
        const QByteArray puvodniXdg = qgetenv("XDG_DATA_HOME");
        // prejdiDoPracovniSlozky takes no environment argument, so XDG_DATA_HOME is set for the
        // call and restored before any check.
        qputenv("XDG_DATA_HOME", QFile::encodeName(koren() + "/data"));
        QVERIFY(QDir::setCurrent(spusteni));
        const QString chyba = pracovni_slozka::prejdiDoPracovniSlozky();
        QDir::setCurrent(puvodni);
        qputenv("XDG_DATA_HOME", puvodniXdg);
        QCOMPARE(chyba, QString());
        // The leftover in the start folder stays, and the one in the working folder is gone.
        QVERIFY(QFile::exists(spusteni + zbytek));
        QVERIFY(!QFile::exists(pracovni + zbytek));
    }
};

// Runs without a GUI application, since only the folder logic is tested.
QTEST_GUILESS_MAIN(TestPracovniSlozkaProgramu)
#include "tst_pracovnislozkaprogramu.moc"
