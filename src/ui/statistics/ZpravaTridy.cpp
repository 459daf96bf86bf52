// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/statistics/ZpravaTridy.h"

#include <QFont>
#include <QTextDocument>

std::unique_ptr<QTextDocument> zpravaTridy(const std::vector<trida::RadekPrehledu>& radky,
                                           const QString& obdobi)
{
    const QString titulek = QStringLiteral("Přehled třídy");
    QString html = QStringLiteral("<h2>%1</h2><p>Období: %2</p>"
                                  "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" "
                                  "width=\"100%\"><thead><tr>")
                       .arg(titulek, obdobi.toHtmlEscaped());
    // A heading breaks between its words only, and comes again on every page.
    for (const QString& nazev : trida::nazvySloupcu())
        html += QStringLiteral("<th style=\"white-space: nowrap\">%1</th>")
                    .arg(nazev.toHtmlEscaped().replace(QLatin1Char(' '), QStringLiteral("<br>")));
    html += QStringLiteral("</tr></thead>");
    for (const trida::RadekPrehledu& r : radky) {
        html += QStringLiteral("<tr>");
        for (const QString& text : trida::textyRadku(r))
            html += QStringLiteral("<td>%1</td>").arg(text.toHtmlEscaped());
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");

    auto dokument = std::make_unique<QTextDocument>();
    // Twelve columns across an A4 page turned on its side, on the whole width within the
    // page's own margins of 2 cm (257 × 170 mm at 96 dots an inch), where printing a
    // document without a page size would add 2 cm more.
    dokument->setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 8));
    dokument->setPageSize(QSizeF(257 / 25.4 * 96, 170 / 25.4 * 96));
    dokument->setMetaInformation(QTextDocument::DocumentTitle, titulek);
    dokument->setHtml(html);
    return dokument;
}
