// SPDX-License-Identifier: GPL-3.0-or-later
#include "PracovniSlozka.h"

#include "core/course/UmisteniKurzu.h"

#include <QTest>

class TestUmisteniKurzu : public QObject {
    Q_OBJECT

private slots:
    // Each row: which courses exist (the working folder's, in the first data folder, in
    // the second), and which one is run.
    void najdiKurz_data()
    {
        QTest::addColumn<QStringList>("soubory");
        QTest::addColumn<QString>("ocekavany");
        QTest::newRow("the teacher's course in the working folder wins")
            << QStringList{"Osnovy.dat", "a/tukal/Osnovy.dat", "b/tukal/Osnovy.dat"}
            << "Osnovy.dat";
        QTest::newRow("else the first data folder's")
            << QStringList{"a/tukal/Osnovy.dat", "b/tukal/Osnovy.dat"} << "a/tukal/Osnovy.dat";
        QTest::newRow("a later data folder")
            << QStringList{"b/tukal/Osnovy.dat"} << "b/tukal/Osnovy.dat";
        QTest::newRow("a folder named like the course is none")
            << QStringList{"Osnovy.dat/", "a/tukal/Osnovy.dat/", "b/tukal/Osnovy.dat"}
            << "b/tukal/Osnovy.dat";
        QTest::newRow("a course outside a tukal folder is not ours")
            << QStringList{"a/Osnovy.dat"} << "";
        QTest::newRow("no course anywhere") << QStringList{} << "";
    }
    void najdiKurz()
    {
        QFETCH(QStringList, soubory);
        QFETCH(QString, ocekavany);
        PracovniSlozka slozka;
        QVERIFY(slozka.jePlatna());
        for (const QString& soubor : soubory) {
            // A trailing slash makes the entry a directory rather than a file; QDir() resolves the
            // relative path against the current directory.
            if (soubor.endsWith('/'))
                QVERIFY(QDir().mkpath(soubor));
            else
                slozka.zapis(soubor, "kurz");
        }
        // Two data folders, searched in this order; the course is looked for as tukal/Osnovy.dat
        // inside each.
        const QString a = slozka.cesta() + "/a", b = slozka.cesta() + "/b";
        const QString nalezeny = osnovy::najdiKurz({a, b});
        // The working folder's course is expected back as the bare name Osnovy.dat and the others
        // as absolute paths under the working folder. An empty expectation means that no course
        // was found.
        QCOMPARE(nalezeny, ocekavany.isEmpty() || ocekavany == "Osnovy.dat"
                               ? ocekavany
                               : slozka.cesta() + "/" + ocekavany);
    }

    // The program's own share folder comes before the system's, so a program installed
    // under any prefix runs its own course.
    void vlastniSlozkaPrvni()
    {
        const QStringList slozky = osnovy::slozkyInstalovanehoKurzu();
        // The application directory's ../share, cleaned, comes first, and at least one more folder
        // follows it.
        QVERIFY(slozky.size() >= 2);
        QCOMPARE(slozky.first(),
                 QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share"));
    }
};

// Creates a QCoreApplication, which applicationDirPath needs.
QTEST_GUILESS_MAIN(TestUmisteniKurzu)
#include "tst_umistenikurzu.moc"
