// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cekani.h"
#include "ui/typing/UkazatelCasu.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

// The drill's time bar moves several times a second; a screen reader hears of it at most
// once a second, and always of where it stopped.
class TestUkazatelCasu : public QObject {
    Q_OBJECT

private slots:
    void jednouZaSekundu()
    {
        UkazatelCasu ukazatel(10);
        QSignalSpy oznameni(&ukazatel, &UkazatelCasu::oznameno);
        for (int hodnota = 9; hodnota >= 5; --hodnota)
            ukazatel.setValue(hodnota);
        // The first step is told at once, the rest wait for the second to pass.
        QCOMPARE(oznameni.count(), 1);
        QCOMPARE(oznameni.at(0).at(0).toInt(), 9);
        QTRY_COMPARE_WITH_TIMEOUT(oznameni.count(), 2, cekani::NejdeleMs);
        QCOMPARE(oznameni.at(1).at(0).toInt(), 5);

        // What a screen reader asks for is the bar as it stands.
        QAccessibleInterface* pristupnost = QAccessible::queryAccessibleInterface(&ukazatel);
        QCOMPARE(pristupnost->role(), QAccessible::ProgressBar);
        QCOMPARE(pristupnost->valueInterface()->currentValue().toInt(), 5);
        QCOMPARE(pristupnost->valueInterface()->maximumValue().toInt(), 10);
    }
};

QTEST_MAIN(TestUkazatelCasu)
#include "tst_ukazatelcasu.moc"
