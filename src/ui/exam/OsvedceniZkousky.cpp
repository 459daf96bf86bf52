// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/exam/OsvedceniZkousky.h"

#include "core/history/CsvHistorie.h"
#include "core/typing/Chybovost.h"

#include <QTextDocument>

namespace osvedceni {

namespace {

// Escapes markup characters so that learner names and text titles are shown literally and cannot
// be read as HTML in the certificate.
QString h(const QString& text)
{
    return text.toHtmlEscaped();
}

} // namespace

// Only the last two criteria carry a verdict. Penalizace carries a requirement text that explains
// the rate but has no verdict, and all the others leave both fields empty. souhrn and dokument
// branch on exactly these two fields.
std::vector<Kriterium> kriteria(const zkouska::Vysledek& v)
{
    return {
        {QStringLiteral("Doba psaní"), zkouska::textCasu(v.sekundy), {}, {}},
        {QStringLiteral("Hrubé úhozy"), QString::number(v.hrubeUhozy), {}, {}},
        {QStringLiteral("Chyby"), QString::number(v.chyby), {}, {}},
        {QStringLiteral("Penalizace"), QString::number(v.penalizace),
         QStringLiteral("%1 úhozů za chybu").arg(zkouska::UhozuZaChybu), {}},
        {QStringLiteral("Čisté úhozy"), QString::number(v.cisteUhozy), {}, {}},
        {QStringLiteral("Čistých úhozů za minutu"), QString::number(v.cisteZaMinutu),
         QStringLiteral("alespoň %1").arg(v.pozadavek), v.splnenaRychlost()},
        {QStringLiteral("Chybovost"), textChybovosti(v.chybovostSetiny),
         QStringLiteral("nejvýše %1").arg(textChybovosti(zkouska::NejvyssiChybovostSetiny)),
         v.splnenaChybovost()},
    };
}

QString textHodnoceni(bool splneno)
{
    return splneno ? QStringLiteral("splněno") : QStringLiteral("nesplněno");
}

QString textOkamziku(const UdajeZkousky& udaje)
{
    return historie::textCasu(udaje.okamzik, udaje.posunUtc);
}

// The value is printed with a decimal comma and then a space and a percent sign, as in the
// header's example.
QString textChybovosti(std::int64_t setiny)
{
    return formatChybovosti(setiny, QStringLiteral(",")) + QStringLiteral(" %");
}

QString textVerdiktu(bool splneno)
{
    return splneno ? QStringLiteral("Splněno") : QStringLiteral("Nesplněno");
}

// A criterion with a verdict gets its requirement and verdict after a comma, one with only a
// requirement gets it in brackets, and one with neither gets just its name and value. Penalizace
// thus reads "Penalizace: <value> (<rate> úhozů za chybu)."
QString souhrn(const UdajeZkousky& udaje)
{
    QStringList radky;
    for (const Kriterium& k : kriteria(udaje.vysledek)) {
        QString radek = QStringLiteral("%1: %2").arg(k.nazev, k.hodnota);
        if (k.splneno)
            radek += QStringLiteral(", požadavek %1, %2").arg(k.pozadavek, textHodnoceni(*k.splneno));
        else if (!k.pozadavek.isEmpty())
            radek += QStringLiteral(" (%1)").arg(k.pozadavek);
        radky.append(radek + QLatin1Char('.'));
    }
    radky.append(QStringLiteral("Celkový výsledek: %1.").arg(textVerdiktu(udaje.vysledek.splneno())));
    // The lines are joined by bare newlines, with none after the overall verdict.
    return radky.join(QLatin1Char('\n'));
}

std::unique_ptr<QTextDocument> dokument(const UdajeZkousky& udaje)
{
    const zkouska::Vysledek& v = udaje.vysledek;
    QString radky;
    // Each criterion becomes one table row with its name, value and requirement escaped. The
    // verdict cell stays empty when a criterion has none. The rows are inserted into the page
    // unescaped further down, because their cells are escaped here.
    for (const Kriterium& k : kriteria(v)) {
        radky += QStringLiteral("<tr><td>%1</td><td align=\"right\"><b>%2</b></td><td>%3</td>"
                                "<td>%4</td></tr>")
                     .arg(h(k.nazev), h(k.hodnota), h(k.pozadavek),
                          k.splneno ? textHodnoceni(*k.splneno) : QString());
    }
    // Dark green for a passed exam and dark red for a failed one; this colours only the overall
    // verdict line.
    const QString barva = v.splneno() ? QStringLiteral("#1a6b1a") : QStringLiteral("#a01010");
    // One frame round the page, as a certificate has; its content spaced to fill it.
    const QString html = QStringLiteral(R"(
<table width="100%" border="3" cellspacing="0" cellpadding="28"
       style="border-style:double; border-color:#2b3a67">
<tr><td>
<p align="center" style="font-size:10pt; color:#2b3a67; margin-top:16px">ŤUKAL · VÝUKA PSANÍ VŠEMI DESETI</p>
<p align="center" style="font-size:34pt; font-weight:bold; color:#2b3a67; margin-top:40px">OSVĚDČENÍ</p>
<p align="center" style="font-size:15pt; margin-top:5px">o cvičné zkoušce z psaní na klávesnici</p>
<p align="center" style="font-size:10pt; margin-top:8px">podle pravidel státní zkoušky: %1 minut
opisu neznámého textu, %2 úhozů za každou chybu, chybovost nejvýše 0,5 %</p>
<p align="center" style="font-size:11pt; margin-top:45px">Jméno a příjmení</p>
<p align="center" style="font-size:24pt; font-weight:bold; margin-top:3px">%3</p>
<p align="center" style="font-size:12pt; margin-top:29px">Zkouška
konaná %4<br>na text „%5“<br>s požadavkem %6 čistých úhozů za minutu</p>
<p style="font-size:2pt; margin-top:20px">&nbsp;</p>
<table align="center" width="100%" border="1" cellspacing="0" cellpadding="5"
       style="border-color:#888888; font-size:11pt">
<tr style="background-color:#e6e9f2"><th align="left" width="36%">Kritérium</th>
<th align="right" width="16%">Výsledek</th><th align="left" width="30%">Požadavek</th>
<th align="left" width="18%">Hodnocení</th></tr>
%7
</table>
<p align="center" style="font-size:22pt; font-weight:bold; margin-top:48px;
color:%8">Celkové hodnocení: %9</p>
<p style="font-size:2pt; margin-top:50px">&nbsp;</p>
<table width="100%" style="font-size:11pt">
<tr><td width="50%" align="center">V ........................ dne ................</td>
<td width="50%" align="center">..........................................</td></tr>
<tr><td></td><td align="center">podpis učitele</td></tr>
</table>
<p align="center" style="font-size:8pt; color:#666666; margin-top:14px">Cvičná zkouška
vyhodnocená programem Ťukal. Osvědčení je platné s podpisem učitele.</p>
</td></tr></table>
)")
                             // One pass, so that no name is read as a placeholder.
                             .arg(QString::number(zkouska::DelkaSekund / 60),
                                  QString::number(zkouska::UhozuZaChybu), h(udaje.jmeno),
                                  h(textOkamziku(udaje)), h(udaje.nazevTextu),
                                  QString::number(v.pozadavek), radky, barva,
                                  textVerdiktu(v.splneno()).toUpper());
    // Returned as a unique_ptr with no parent, so the caller owns the document.
    auto doc = std::make_unique<QTextDocument>();
    // Laid out on the page itself: the A4 page inside the PDF writer's 20 mm margins, in
    // the pixels of 96 dpi a document lays out in. A document without a page size would
    // be printed with 2 cm margins more and a page number, as QTextDocument::print does.
    constexpr qreal MilimetruNaPixel = 25.4 / 96;
    // At 25.4/96, about 0.2646 mm per pixel, the 170 mm width becomes about 642.5 pixels and the
    // 257 mm height about 971.3 pixels.
    doc->setPageSize(QSizeF((210 - 2 * 20) / MilimetruNaPixel, (297 - 2 * 20) / MilimetruNaPixel));
    // Zero, because the 20 mm margins are already taken off the page size; any margin here would
    // be added inside them.
    doc->setDocumentMargin(0);
    // The title is plain metadata rather than HTML, so the name goes in unescaped.
    doc->setMetaInformation(QTextDocument::DocumentTitle,
                            QStringLiteral("Osvědčení o cvičné zkoušce – %1").arg(udaje.jmeno));
    // Text whose HTML style sets no family or size falls back to this 12-point serif.
    doc->setDefaultFont(QFont(QStringLiteral("DejaVu Serif"), 12));
    doc->setHtml(html);
    return doc;
}

} // namespace osvedceni
