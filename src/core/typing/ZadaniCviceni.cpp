// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/typing/ZadaniCviceni.h"

#include "core/platform/Cp1250.h"

#include <QString>

namespace {

// CR LF goes between the briefing's lines, the same break the typing text uses.
const QString Radek = QStringLiteral("\r\n");

QString cislo(std::uint16_t hodnota)
{
    return QString::number(hodnota);
}

// Untimed copy, where K is the number of mistakes allowed. For example, K = 0 and K = 1 each get a
// sentence of their own, while K = 3 gives the general sentence plus a second line "Povolený počet
// chyb: 3".
QString bezLimitu(std::uint16_t K)
{
    if (K == 0)
        return QStringLiteral("Bez časového limitu opište bez chyby celý text.");
    if (K == 1)
        return QStringLiteral("Bez časového limitu opište celý text nejvýše s jednou chybou.");
    return QStringLiteral("Bez časového limitu opište celý text.") + Radek +
           QStringLiteral("Povolený počet chyb: ") + cislo(K);
}

// Timed copy, where L is the limit in seconds and K the mistakes allowed. The Czech plural follows
// K: K = 3 gives "Povoleny jsou 3 chyby.", and K = 7 (or any K from 5 up) gives "Povoleno je 7
// chyb."
QString vLimitu(std::uint16_t L, std::uint16_t K)
{
    const QString zacatek = QStringLiteral("V časovém limitu ") + cislo(L);
    if (K == 0)
        return zacatek + QStringLiteral(" vteřin opište bez chyby celý text.");
    if (K == 1)
        return zacatek + QStringLiteral(" vteřin opište celý text nejvýše s jednou chybou.");
    const QString celyText = zacatek + QStringLiteral(" vteřin opište celý text.") + Radek;
    if (K <= 4)
        return celyText + QStringLiteral("Povoleny jsou ") + cislo(K) + QStringLiteral(" chyby.");
    return celyText + QStringLiteral("Povoleno je ") + cislo(K) + QStringLiteral(" chyb.");
}

// "…musíte dosáhnout rychlosti alespoň K úhozů za minutu." and the penalty line.
QString rychlostAPenale(std::uint16_t K, std::uint16_t P)
{
    // The result starts mid-sentence, so each caller puts "Pro splnění " in front of it. K is the
    // required speed in strokes per minute and P the strokes taken off per mistake.
    const QString text = QStringLiteral("cvičení musíte dosáhnout rychlosti alespoň ") + cislo(K) +
                         QStringLiteral(" úhozů za minutu.") + Radek +
                         QStringLiteral("Za chybu se vám ");
    // The verb agrees with the number: "odečte 1 úhoz", "odečtou 2 úhozy", "odečte 5 úhozů".
    if (P == 1)
        return text + QStringLiteral("odečte ") + cislo(P) + QStringLiteral(" úhoz.");
    // P = 0 and anything from 5 up fall through to "odečte … úhozů".
    if (P >= 2 && P <= 4)
        return text + QStringLiteral("odečtou ") + cislo(P) + QStringLiteral(" úhozy.");
    return text + QStringLiteral("odečte ") + cislo(P) + QStringLiteral(" úhozů.");
}

} // namespace

// The exercise type picks the wording. A type outside the four cases leaves `text` empty before
// the conversion.
QByteArray ZadaniCviceni(const ParametryOpisu& p)
{
    QString text;
    switch (p.TypCviceni) {
    case osnovy::Opis:
        text = bezLimitu(p.Kriterium);
        break;
    case osnovy::OpisSLimitem:
        text = vLimitu(p.CasovyLimit, p.Kriterium);
        break;
    case osnovy::OpisNaRychlost:
        text = QStringLiteral("Opište celé cvičení.") + Radek + QStringLiteral("Pro splnění ") +
               rychlostAPenale(p.Kriterium, p.UhozuZaChybu);
        break;
    // In the repeated speed copy, CasovyLimit is how long the learner keeps typing, not a limit
    // for one pass through the text.
    case osnovy::OpakovanyOpisNaRychlost:
        text = QStringLiteral("Opisujte cvičení. Po dobu ") + cislo(p.CasovyLimit) +
               QStringLiteral(" vteřin.") + Radek + QStringLiteral("Pro splnění ") +
               rychlostAPenale(p.Kriterium, p.UhozuZaChybu) +
               QStringLiteral(" Po opsání celého textu začněte text opisovat znovu.");
        break;
    default:
        break;
    }
    // The briefing is built as a Unicode string and turned into Windows-1250 bytes only here, in
    // one step.
    return cp1250::zUnicode(text);
}
