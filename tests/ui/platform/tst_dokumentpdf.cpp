// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/DokumentPdf.h"

#include "ChybujiciSystem.h"

#include "core/platform/ChybaSouboru.h"
#include "core/platform/Soubory.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <cerrno>

class TestDokumentPdf : public QObject {
    Q_OBJECT

private slots:
    void pdfNaStranceA4();
    void plnyDiskNechaStaryPdfCely();
};

void TestDokumentPdf::pdfNaStranceA4()
{
    QTemporaryDir slozka;
    // The file name has Czech letters, so saving to a path that is not plain ASCII is covered too.
    const QString cesta = slozka.filePath(QStringLiteral("osvědčení.pdf"));
    QTextDocument dokument;
    dokument.setPlainText(QStringLiteral("Jana Nováková"));
    dokument::ulozPdf(dokument, cesta);

    const QByteArray pdf = soubory::nactiCely(cesta);
    QVERIFY(pdf.startsWith("%PDF-"));
    // A4 in points, as the page's media box gives it.
    QVERIFY2(pdf.contains("/MediaBox [0 0 595"), pdf.left(2000).constData());
}

void TestDokumentPdf::plnyDiskNechaStaryPdfCely()
{
    QTemporaryDir slozka;
    const QString cesta = slozka.filePath(QStringLiteral("prehled.pdf"));
    QTextDocument dokument;
    dokument.setPlainText(QStringLiteral("první"));
    dokument::ulozPdf(dokument, cesta);
    const QByteArray puvodni = soubory::nactiCely(cesta);

    // From here the chosen write fails with ENOSPC, as on a full disk. ulozPdf must report this by
    // throwing ChybaSouboru.
    ChybujiciSystem system;
    system.selzi({ChybujiciSystem::Zapis, 1}, ENOSPC);
    dokument.setPlainText(QStringLiteral("druhý, delší text"));
    QVERIFY_THROWS_EXCEPTION(ChybaSouboru, dokument::ulozPdf(dokument, cesta));
    // Later file calls pass again, so the checks below can read the folder.
    system.nechejProjit();

    // The failed save leaves the earlier PDF byte for byte and adds no other file next to it.
    QCOMPARE(soubory::nactiCely(cesta), puvodni);
    QCOMPARE(QDir(slozka.path()).entryList(QDir::Files), QStringList{QStringLiteral("prehled.pdf")});
}

QTEST_MAIN(TestDokumentPdf)
#include "tst_dokumentpdf.moc"
