// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/exam/OsvedceniZkousky.h"

#include "core/history/CsvHistorie.h"
#include "core/typing/Chybovost.h"

#include <QTextDocument>

namespace osvedceni {

namespace {

QString h(const QString& text)
{
    return text.toHtmlEscaped();
}

struct Kriterium {
    QString nazev;
    QString hodnota;
    QString pozadavek; // empty where the figure is no criterion of its own
    std::optional<bool> splneno;
};

std::vector<Kriterium> kriteria(const zkouska::Vysledek& v)
{
    return {
        {QStringLiteral("Doba psaní"), zkouska::textCasu(v.sekundy), {}, {}},
        {QStringLiteral("Hrubé úhozy"), QString::number(v.hrubeUhozy), {}, {}},
        {QStringLiteral("Chyby"), QString::number(v.chyby), {}, {}},
        {QStringLiteral("Penalizace"),
         QStringLiteral("%1 úhozů (%2 za chybu)").arg(v.penalizace).arg(zkouska::UhozuZaChybu),
         {},
         {}},
        {QStringLiteral("Čisté úhozy"), QString::number(v.cisteUhozy), {}, {}},
        {QStringLiteral("Čistých úhozů za minutu"), QString::number(v.cisteZaMinutu),
         QStringLiteral("alespoň %1").arg(v.pozadavek), v.splnenaRychlost()},
        {QStringLiteral("Chybovost"), textChybovosti(v.chybovostSetiny),
         QStringLiteral("nejvýše %1").arg(textChybovosti(zkouska::NejvyssiChybovostSetiny)),
         v.splnenaChybovost()},
    };
}

QString slovneSplneno(bool splneno)
{
    return splneno ? QStringLiteral("splněno") : QStringLiteral("nesplněno");
}

} // namespace

QString textOkamziku(const UdajeZkousky& udaje)
{
    return historie::textCasu(udaje.okamzik, udaje.posunUtc);
}

QString textChybovosti(std::int64_t setiny)
{
    return formatChybovosti(setiny, QStringLiteral(",")) + QStringLiteral(" %");
}

QString textVerdiktu(bool splneno)
{
    return splneno ? QStringLiteral("Splněno") : QStringLiteral("Nesplněno");
}

QString souhrn(const UdajeZkousky& udaje)
{
    QStringList radky;
    for (const Kriterium& k : kriteria(udaje.vysledek)) {
        QString radek = QStringLiteral("%1: %2").arg(k.nazev, k.hodnota);
        if (k.splneno)
            radek += QStringLiteral(", požadavek %1, %2").arg(k.pozadavek, slovneSplneno(*k.splneno));
        radky.append(radek + QLatin1Char('.'));
    }
    radky.append(QStringLiteral("Celkový výsledek: %1.").arg(textVerdiktu(udaje.vysledek.splneno())));
    return radky.join(QLatin1Char('\n'));
}

std::unique_ptr<QTextDocument> dokument(const UdajeZkousky& udaje)
{
    const zkouska::Vysledek& v = udaje.vysledek;
    QString radky;
    for (const Kriterium& k : kriteria(v)) {
        radky += QStringLiteral("<tr><td>%1</td><td align=\"right\"><b>%2</b></td><td>%3</td>"
                                "<td>%4</td></tr>")
                     .arg(h(k.nazev), h(k.hodnota), h(k.pozadavek),
                          k.splneno ? slovneSplneno(*k.splneno) : QString());
    }
    const QString barva = v.splneno() ? QStringLiteral("#1a6b1a") : QStringLiteral("#a01010");
    const QString html = QStringLiteral(R"(
<div align="center">
<p style="font-size:11pt; letter-spacing:2pt">ŤUKAL · VÝUKA PSANÍ VŠEMI DESETI</p>
<p style="font-size:30pt; font-weight:bold; margin-top:18pt">OSVĚDČENÍ</p>
<p style="font-size:14pt">o cvičné zkoušce z psaní na klávesnici</p>
<p style="font-size:11pt">podle pravidel státní zkoušky: %1 minut opisu neznámého textu,
%2 úhozů za každou chybu, chybovost nejvýše 0,5 %</p>
<p style="font-size:12pt; margin-top:22pt">Jméno a příjmení</p>
<p style="font-size:22pt; font-weight:bold">%3</p>
<p style="font-size:12pt">Zkouška konaná %4 na text „%5“,
požadavek %6 čistých úhozů za minutu.</p>
</div>
<table align="center" width="90%" border="1" cellspacing="0" cellpadding="6"
       style="margin-top:18pt; border-color:#888888; font-size:12pt">
<tr style="background-color:#e8e8e8"><th align="left">Kritérium</th><th align="right">Výsledek</th>
<th align="left">Požadavek</th><th align="left">Hodnocení</th></tr>
%7
</table>
<p align="center" style="font-size:20pt; font-weight:bold; margin-top:22pt; color:%8">
Celkové hodnocení: %9</p>
<table width="100%" style="margin-top:60pt; font-size:11pt">
<tr><td width="50%" align="center">V ........................ dne ................</td>
<td width="50%" align="center">..........................................</td></tr>
<tr><td></td><td align="center">podpis učitele</td></tr>
</table>
<p align="center" style="font-size:9pt; color:#666666; margin-top:50pt">Cvičná zkouška
vyhodnocená programem Ťukal. Osvědčení je platné s podpisem učitele.</p>
)")
                             // One pass, so that no name is read as a placeholder.
                             .arg(QString::number(zkouska::DelkaSekund / 60),
                                  QString::number(zkouska::UhozuZaChybu), h(udaje.jmeno),
                                  h(textOkamziku(udaje)), h(udaje.nazevTextu),
                                  QString::number(v.pozadavek), radky, barva,
                                  textVerdiktu(v.splneno()).toUpper());
    auto doc = std::make_unique<QTextDocument>();
    doc->setMetaInformation(QTextDocument::DocumentTitle,
                            QStringLiteral("Osvědčení o cvičné zkoušce – %1").arg(udaje.jmeno));
    doc->setDefaultFont(QFont(QStringLiteral("DejaVu Serif"), 12));
    doc->setHtml(html);
    return doc;
}

} // namespace osvedceni
