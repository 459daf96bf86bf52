// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/history/CsvHistorie.h"

#include "core/history/StatistikaHistorie.h"
#include "core/platform/Soubory.h"

#include <QDateTime>
#include <QRegularExpression>

namespace historie {
namespace {

// The UTF-8 byte order mark, written once before the header row to mark the file as UTF-8.
const QByteArray Bom = "\xEF\xBB\xBF";

bool jeCislo(const QString& pole)
{
    // Matches an optional minus, digits and an optional decimal-comma part, so "-20" and "12,5"
    // count as numbers while "-x" does not.
    static const QRegularExpression cislo(QStringLiteral("^-?[0-9]+(,[0-9]+)?$"));
    return cislo.match(pole).hasMatch();
}

QString bezpecne(QString pole)
{
    // A leading TAB or CR is dropped by some spreadsheets before they look for a formula.
    if (!pole.isEmpty() && QStringLiteral("=+-@\t\r").contains(pole.front()) && !jeCislo(pole))
        pole.prepend(QLatin1Char('\''));
    // Quoted as RFC 4180 has it wherever a spreadsheet, whichever separator it expects,
    // could split the field: a decimal comma, a list of characters, a TAB in a name.
    static const QRegularExpression Oddeluje(QStringLiteral("[;,\t\"\r\n]"));
    if (pole.contains(Oddeluje)) {
        // Quotes are doubled before the field is wrapped: a"b;c becomes "a""b;c".
        pole.replace(QLatin1String("\""), QLatin1String("\"\""));
        pole = QLatin1Char('"') + pole + QLatin1Char('"');
    }
    return pole;
}

// Lists only the characters with errors, each as its name, its count of errors and its confusions
// written out in full, separated by commas.
QString chybneZnaky(const Zaznam& z)
{
    QStringList casti;
    for (const ZnakZaznamu& znak : z.znaky) {
        if (znak.chyby > 0)
            casti.append(QStringLiteral("%1 %2× (%3)")
                             .arg(nazevZnaku(znak.znak))
                             .arg(znak.chyby)
                             .arg(popisZamen(znak.zameny, BezZkraceni)));
    }
    return casti.join(QStringLiteral(", "));
}

QString typ(const Zaznam& z)
{
    // Tests leave the Typ column empty; every other kind shows its number.
    return z.druh == Druh::Test ? QString() : QString::number(z.typ);
}

} // namespace

QByteArray csvZacatek(const QStringList& hlavicka)
{
    // The header row is preceded by the byte order mark; later rows come from csvRadek alone.
    return Bom + csvRadek(hlavicka);
}

QByteArray csvRadek(const QStringList& pole)
{
    QStringList bezpecna;
    bezpecna.reserve(pole.size());
    for (const QString& p : pole)
        bezpecna.append(bezpecne(p));
    // Each field passes through bezpecne, fields are joined by semicolons, and every row ends in
    // CR LF.
    return bezpecna.join(QLatin1Char(';')).toUtf8() + "\r\n";
}

QString textDruhu(const Zaznam& z)
{
    switch (z.druh) {
    case Druh::Kurz:
        return QStringLiteral("Cvičení %1").arg(z.cisloCviceni);
    case Druh::Test:
        return QStringLiteral("Test: %1").arg(z.zdroj);
    case Druh::Procviceni:
        return QStringLiteral("Procvičení: %1").arg(z.zdroj);
    case Druh::Zkouska:
        return QStringLiteral("Zkouška: %1").arg(z.zdroj);
    case Druh::ZmenaCviceni:
        // For this kind, pozadavek supplies the first exercise number and cisloCviceni the second.
        return QStringLiteral("Změna cvičení %1 na %2").arg(z.pozadavek).arg(z.cisloCviceni);
    }
    // A value outside the listed kinds gives an empty text.
    return {};
}

QString textVerdiktu(Verdikt verdikt)
{
    switch (verdikt) {
    case Verdikt::Splneno:
        return QStringLiteral("splněno");
    case Verdikt::Nesplneno:
        return QStringLiteral("nesplněno");
    case Verdikt::Opakovano:
        return QStringLiteral("restartováno");
    case Verdikt::Ukonceno:
        return QStringLiteral("ukončeno");
    }
    return {};
}

QString textChybovosti(std::int64_t setiny)
{
    // Uses a decimal comma, which the numeric pattern in jeCislo accepts, so the value is not
    // given an apostrophe.
    return formatChybovosti(setiny, QStringLiteral(","));
}

QString textCasu(std::int64_t okamzik, std::int32_t posunUtc)
{
    // Shown in the UTC offset stored with the record, not in the current zone, as day.month.year
    // and 24-hour time.
    return QDateTime::fromSecsSinceEpoch(okamzik, Qt::OffsetFromUTC, posunUtc)
        .toString(QStringLiteral("d.M.yyyy HH:mm"));
}

QString textDoby(std::int64_t sekund)
{
    // 3725 seconds give "1 h 02 min", with the leftover seconds dropped; 125 give "2 min 05 s"; 45
    // give "45 s".
    if (sekund >= 3600)
        return QStringLiteral("%1 h %2 min")
            .arg(sekund / 3600)
            .arg(sekund / 60 % 60, 2, 10, QLatin1Char('0'));
    if (sekund >= 60)
        return QStringLiteral("%1 min %2 s")
            .arg(sekund / 60)
            .arg(sekund % 60, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1 s").arg(sekund);
}

QByteArray csvHistorie(const std::vector<Zaznam>& zaznamy)
{
    QByteArray csv = csvZacatek(
        {QStringLiteral("Datum a čas"), QStringLiteral("Cvičení nebo test"), QStringLiteral("Typ"),
         QStringLiteral("Doba (s)"), QStringLiteral("Úhozy"), QStringLiteral("Chyby"),
         QStringLiteral("Úhozů za chybu"), QStringLiteral("Čisté úhozy za minutu"),
         QStringLiteral("Hrubé úhozy za minutu"), QStringLiteral("Chybovost (%)"),
         QStringLiteral("Požadavek"), QStringLiteral("Výsledek"), QStringLiteral("Chybné znaky")});
    for (const Zaznam& z : zaznamy) {
        // One row per record, in the given order, with the columns in the order of the header.
        csv += csvRadek({textCasu(z.okamzik, z.posunUtc), textDruhu(z), typ(z),
                         QString::number(z.sekundy), QString::number(z.uhozy),
                         QString::number(z.chyby), QString::number(z.uhozuZaChybu),
                         QString::number(z.cistaRychlost), QString::number(z.hrubaRychlost),
                         textChybovosti(chybovostSetiny(z)), QString::number(z.pozadavek),
                         textVerdiktu(z.verdikt), chybneZnaky(z)});
    }
    return csv;
}

} // namespace historie

namespace historie {

void ulozExport(const QString& cesta, const QByteArray& obsah)
{
    soubory::zapisAtomicky(cesta, obsah);
}

} // namespace historie
