// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPageLayout>
#include <QString>

class QTextDocument;

namespace dokument {

// A document laid out wider than tall is printed across the page.
QPageLayout::Orientation orientace(const QTextDocument& dokument);

// Lays the document out on A4 pages and writes it as a PDF file. The file is written
// whole or not at all, so a full disk never leaves half a certificate behind. Throws
// ChybaSouboru with the system's reason.
void ulozPdf(const QTextDocument& dokument, const QString& cesta);

} // namespace dokument
