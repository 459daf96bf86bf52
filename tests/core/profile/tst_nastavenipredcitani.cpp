// SPDX-License-Identifier: GPL-3.0-or-later
#include "PracovniSlozka.h"
#include "core/profile/NastaveniPredcitani.h"

#include <QTest>

using profily::NastaveniPredcitani;
using profily::TempoDrilu;

Q_DECLARE_METATYPE(NastaveniPredcitani)

class TestNastaveniPredcitani : public QObject {
    Q_OBJECT

private slots:
    // Off and at the drill's own pace unless the profile's own section says otherwise;
    // a value out of range is the default, never a pace the drill does not have.
    void cteni_data()
    {
        QTest::addColumn<QByteArray>("profil");
        QTest::addColumn<NastaveniPredcitani>("nastaveni");
        const QByteArray uzivatel = "[Uzivatel]\r\nJmeno=Eva\r\n";
        QTest::newRow("no section") << uzivatel << NastaveniPredcitani{};
        QTest::newRow("on, slowest") << uzivatel + "[Predcitani]\r\nZapnuto=1\r\nTempoDrilu=3\r\n"
                                     << NastaveniPredcitani{true, TempoDrilu::Nejpomalejsi};
        QTest::newRow("pace out of range")
            << uzivatel + "[Predcitani]\r\nZapnuto=0\r\nTempoDrilu=7\r\n"
            << NastaveniPredcitani{};
        QTest::newRow("not a number")
            << uzivatel + "[Predcitani]\r\nZapnuto=ano\r\nTempoDrilu=x\r\n"
            << NastaveniPredcitani{};
    }
    void cteni()
    {
        QFETCH(QByteArray, profil);
        QFETCH(NastaveniPredcitani, nastaveni);
        PracovniSlozka slozka;
        slozka.zapis(QStringLiteral("Eva.ini"), profil);
        QCOMPARE(profily::nactiPredcitani(QStringLiteral("Eva.ini")), nastaveni);
    }

    // Written into a section of its own: every section before it stays byte for byte.
    void zapisPridaSekci()
    {
        PracovniSlozka slozka;
        const QByteArray puvodni = "[Uzivatel]\r\nJmeno=Eva\r\nCislo cviceni=7\r\n";
        slozka.zapis(QStringLiteral("Eva.ini"), puvodni);
        const NastaveniPredcitani nastaveni{true, TempoDrilu::Pomalejsi};
        profily::zapisPredcitani(QStringLiteral("Eva.ini"), nastaveni);
        const QByteArray obsah = PracovniSlozka::obsah(QStringLiteral("Eva.ini"));
        QVERIFY2(obsah.startsWith(puvodni), obsah.constData());
        QCOMPARE(profily::nactiPredcitani(QStringLiteral("Eva.ini")), nastaveni);
    }
};

QTEST_GUILESS_MAIN(TestNastaveniPredcitani)
#include "tst_nastavenipredcitani.moc"
