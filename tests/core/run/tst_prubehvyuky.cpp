// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/course/Osnovy.h"
#include "core/run/PrubehVyuky.h"

#include <QTest>

// Registering both types as metatypes is what lets the rows below carry KonecBehu and vyuka::Krok
// values in their columns and lets QFETCH read them back.
Q_DECLARE_METATYPE(KonecBehu)
Q_DECLARE_METATYPE(vyuka::Krok)

// Where the lesson runner goes after each exercise.
class TestPrubehVyuky : public QObject {
    Q_OBJECT

private slots:
    void dalsiKrok_data()
    {
        using K = KonecBehu;
        using D = vyuka::Krok;
        QTest::addColumn<int>("typ");
        QTest::addColumn<K>("konec");
        QTest::addColumn<D>("krok");
        // Each type from osnovy::InformacniStranka through osnovy::OpakovanyOpisNaRychlost gets
        // four rows, and those at or above osnovy::Opis count as copying. Passing always leads to
        // Postup and ending always to Konec, while failing or restarting repeats a copying
        // exercise and ends any other type.
        for (int typ = osnovy::InformacniStranka; typ <= osnovy::OpakovanyOpisNaRychlost; ++typ) {
            const bool opis = typ >= osnovy::Opis;
            // The type number starts each row tag, so every tag stays unique across the loop.
            const QByteArray t = QByteArray::number(typ);
            QTest::newRow((t + ": passed").constData()) << typ << K::Splneno << D::Postup;
            QTest::newRow((t + ": failed").constData())
                << typ << K::Nesplneno << (opis ? D::Opakovani : D::Konec);
            QTest::newRow((t + ": restarted").constData())
                << typ << K::Restartovano << (opis ? D::Opakovani : D::Konec);
            QTest::newRow((t + ": ended").constData()) << typ << K::Ukonceno << D::Konec;
        }
    }
    void dalsiKrok()
    {
        QFETCH(int, typ);
        QFETCH(KonecBehu, konec);
        // The int column is narrowed to std::uint8_t for dalsiKrok, and QTEST compares the result
        // with the "krok" column.
        QTEST(vyuka::dalsiKrok(static_cast<std::uint8_t>(typ), konec), "krok");
    }

    void spousteneCviceni()
    {
        // Any number of at least 1 comes back unchanged, while zero and negative numbers give 1.
        QCOMPARE(vyuka::spousteneCviceni(7), 7);
        QCOMPARE(vyuka::spousteneCviceni(1), 1);
        QCOMPARE(vyuka::spousteneCviceni(0), 1);
        QCOMPARE(vyuka::spousteneCviceni(-3), 1);
    }
};

QTEST_APPLESS_MAIN(TestPrubehVyuky)
#include "tst_prubehvyuky.moc"
