// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/profile/ZamekUzivatele.h"

#include "PracovniSlozka.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTest>

#include <memory>

// One learner, one program: the lock beside the profile, against a second holder in the
// same folder and against a lock left by another machine of a shared folder.
class TestZamekUzivatele : public QObject {
    Q_OBJECT

    std::unique_ptr<PracovniSlozka> m_slozka;

    // A lock as a program on another machine writes it: its process id, program and
    // machine, last touched `stari` seconds ago.
    void zamekJinehoPocitace(qint64 stari)
    {
        const QString cesta = QStringLiteral("Uzivatele/Jana.lock");
        m_slozka->zapis(cesta, "4242\ntukal\nPC-12\n\n\n");
        QFile soubor(cesta);
        QVERIFY(soubor.open(QIODevice::ReadWrite));
        QVERIFY(soubor.setFileTime(QDateTime::currentDateTime().addSecs(-stari),
                                   QFileDevice::FileModificationTime));
    }

private slots:
    void init()
    {
        m_slozka = std::make_unique<PracovniSlozka>();
        QVERIFY(m_slozka->jePlatna());
        QVERIFY(QDir().mkdir(QStringLiteral("Uzivatele")));
    }

    void cleanup() { m_slozka.reset(); }

    void druhyDrzitel()
    {
        {
            ZamekUzivatele prvni(QStringLiteral("Jana"));
            QCOMPARE(prvni.zamkni(), ZamekUzivatele::Vysledek::Zamceno);
            QVERIFY(QFile::exists(QStringLiteral("Uzivatele/Jana.lock")));

            ZamekUzivatele druhy(QStringLiteral("Jana"));
            QCOMPARE(druhy.zamkni(), ZamekUzivatele::Vysledek::Drzen);
            const std::optional<ZamekUzivatele::Drzitel> drzitel = druhy.drzitel();
            QVERIFY(drzitel);
            QCOMPARE(drzitel->pocitac, QSysInfo::machineHostName());
            QVERIFY(!drzitel->zastaraly);
            QVERIFY(!druhy.prevezmi());

            ZamekUzivatele jinyZak(QStringLiteral("Eva"));
            QCOMPARE(jinyZak.zamkni(), ZamekUzivatele::Vysledek::Zamceno);
        }
        // Released with the program's choice of another learner or its end.
        QCOMPARE(QDir(QStringLiteral("Uzivatele")).entryList(QDir::Files), QStringList());
        ZamekUzivatele znovu(QStringLiteral("Jana"));
        QCOMPARE(znovu.zamkni(), ZamekUzivatele::Vysledek::Zamceno);
    }

    // Another machine's lock is taken over only once it has gone quiet for longer than
    // the machines touch theirs.
    void zamekJinehoPocitace_data()
    {
        QTest::addColumn<qint64>("stari");
        QTest::addColumn<bool>("prevzit");
        QTest::newRow("touched lately") << qint64(60) << false;
        QTest::newRow("quiet too long") << qint64(ZamekUzivatele::dobaZastarani().count() + 60) << true;
    }

    void zamekJinehoPocitace()
    {
        QFETCH(qint64, stari);
        QFETCH(bool, prevzit);
        zamekJinehoPocitace(stari);
        ZamekUzivatele zamek(QStringLiteral("Jana"));
        QCOMPARE(zamek.zamkni(), ZamekUzivatele::Vysledek::Drzen);
        const std::optional<ZamekUzivatele::Drzitel> drzitel = zamek.drzitel();
        QVERIFY(drzitel);
        QCOMPARE(drzitel->pocitac, QStringLiteral("PC-12"));
        QCOMPARE(drzitel->zastaraly, prevzit);
        QCOMPARE(zamek.prevezmi(), prevzit);

        QFile soubor(QStringLiteral("Uzivatele/Jana.lock"));
        QVERIFY(soubor.open(QIODevice::ReadOnly));
        const QByteArray pid = soubor.readLine().trimmed();
        QCOMPARE(pid, prevzit ? QByteArray::number(QCoreApplication::applicationPid())
                              : QByteArray("4242"));
    }

    // A folder that takes no lock cannot be written either: the learner goes on.
    void slozkaBezZamku()
    {
        QVERIFY(QDir().rmdir(QStringLiteral("Uzivatele")));
        ZamekUzivatele zamek(QStringLiteral("Jana"));
        QCOMPARE(zamek.zamkni(), ZamekUzivatele::Vysledek::Nelze);
    }
};

QTEST_GUILESS_MAIN(TestZamekUzivatele)
#include "tst_zamekuzivatele.moc"
