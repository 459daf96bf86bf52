// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cekani.h"
#include "PracovniSlozka.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <QThread>

// A writer killed at any moment leaves the old file or the new one, never a part of one.
class TestPreruseni : public QObject {
    Q_OBJECT

private slots:
    void zabityZapisNechaSouborCely()
    {
        PracovniSlozka slozka;
        const QByteArray a(256 * 1024, 'a'), b(300 * 1024, 'b');
        slozka.zapis(QStringLiteral("p.uzi"), a);
        QRandomGenerator nahoda(16);
        int zabito = 0;
        for (int i = 0; i < 200; ++i) {
            QProcess zapisovac;
            zapisovac.start(QStringLiteral(ZAPISOVAC), {QStringLiteral("p.uzi")});
            QVERIFY(zapisovac.waitForReadyRead(cekani::NejdeleMs));
            QThread::usleep(nahoda.bounded(20000));
            zapisovac.kill();
            QVERIFY(zapisovac.waitForFinished(cekani::NejdeleMs));
            zabito += zapisovac.exitStatus() == QProcess::CrashExit;
            const QByteArray obsah = PracovniSlozka::obsah(QStringLiteral("p.uzi"));
            QVERIFY2(obsah == a || obsah == b,
                     qPrintable(QStringLiteral("kill %1 left %2 bytes").arg(i).arg(obsah.size())));
        }
        QCOMPARE(zabito, 200);
        // What the kills left behind is the writer's own temporary files, nothing else.
        const QStringList zbytky = QDir().entryList(QDir::Files | QDir::Hidden);
        for (const QString& soubor : zbytky)
            QVERIFY2(soubor == QStringLiteral("p.uzi") ||
                         soubor.startsWith(QStringLiteral(".tukal-zapis-")),
                     qPrintable(soubor));
    }
};

QTEST_GUILESS_MAIN(TestPreruseni)
#include "tst_preruseni.moc"
