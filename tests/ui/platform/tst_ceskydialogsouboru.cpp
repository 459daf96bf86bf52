// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/CeskyDialogSouboru.h"

#include "Cekani.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QFile>
#include <QFileDialog>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

// Qt's file dialog shows sizes and dates in Czech whatever the system's locale is (the
// tests run under "C").
class TestCeskyDialogSouboru : public QObject {
    Q_OBJECT

private slots:
    // Set once for the whole test case. QLocale() below formats the expected strings under this
    // Czech default.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic)); }

    void velikostADatumPoCesku()
    {
        QTemporaryDir slozka;
        QFile soubor(slozka.filePath(QStringLiteral("test.txt")));
        QVERIFY(soubor.open(QIODevice::WriteOnly));
        // 1536 bytes is one and a half kibibytes, so the size needs a decimal separator, and the
        // Czech form must show a comma.
        soubor.write(QByteArray(1536, 'a'));
        soubor.close();

        QFileDialog dialog(nullptr, QStringLiteral("Otevřít"), slozka.path());
        ceskyDialogSouboru(dialog);
        // The checks read Qt's own dialog widgets and model, which only the non-native dialog has.
        QVERIFY(dialog.testOption(QFileDialog::DontUseNativeDialog));
        dialog.show();
        QAbstractItemModel* model = dialog.proxyModel();
        QVERIFY(model);
        QModelIndex radek;
        // The file system model fills its rows asynchronously, so the first row is polled for
        // until it exists. Column 1 holds the size and column 3 the modification date.
        QTRY_VERIFY_WITH_TIMEOUT(
            (radek = model->index(
                 0, 0,
                 dialog.findChild<QAbstractItemView*>(QStringLiteral("treeView"))->rootIndex()))
                .isValid(),
            cekani::NejdeleMs);
        QCOMPARE(model->index(radek.row(), 1, radek.parent()).data().toString(),
                 QLocale().formattedDataSize(1536));
        QVERIFY(model->index(radek.row(), 1, radek.parent())
                    .data()
                    .toString()
                    .contains(QLatin1Char(',')));
        const QDateTime zmena = QFileInfo(soubor).lastModified();
        QCOMPARE(model->index(radek.row(), 3, radek.parent()).data().toString(),
                 QLocale().toString(zmena, QLocale::ShortFormat));
    }
};

QTEST_MAIN(TestCeskyDialogSouboru)
#include "tst_ceskydialogsouboru.moc"
