// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/DokumentPdf.h"

#include "core/platform/Soubory.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QTextDocument>

namespace dokument {

QPageLayout::Orientation orientace(const QTextDocument& dokument)
{
    const QSizeF velikost = dokument.pageSize();
    return velikost.width() > velikost.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

void ulozPdf(const QTextDocument& dokument, const QString& cesta)
{
    // Rendered into memory first: the writer would otherwise leave a truncated file on
    // the disk when it runs out of room halfway.
    QByteArray pdf;
    {
        QBuffer vystup(&pdf);
        vystup.open(QIODevice::WriteOnly);
        QPdfWriter zapisovac(&vystup);
        zapisovac.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientace(dokument),
                                            QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter));
        zapisovac.setResolution(300);
        zapisovac.setTitle(dokument.metaInformation(QTextDocument::DocumentTitle));
        zapisovac.setCreator(QStringLiteral("Ťukal"));
        dokument.print(&zapisovac);
    }
    soubory::zapisAtomicky(cesta, pdf);
}

} // namespace dokument
