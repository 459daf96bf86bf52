// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/keyboard/NazvyZnaku.h"

#include <QChar>

#include <algorithm>
#include <array>
#include <utility>

namespace klavesnice {
namespace {

// Signs and marks a learner types, by the names Czech teachers use for them. A speech
// engine reads a lone sign as anything or nothing, so each is spelled out.
constexpr std::array<std::pair<char16_t, const char16_t*>, 56> Nazvy{{
    {u'\t', u"tabulátor"},
    {u'\n', u"konec řádku"},
    {u'\r', u"konec řádku"},
    {u' ', u"mezera"},
    {u'!', u"vykřičník"},
    {u'"', u"uvozovky"},
    {u'#', u"mřížka"},
    {u'$', u"dolar"},
    {u'%', u"procento"},
    {u'&', u"ampersand"},
    {u'\'', u"apostrof"},
    {u'(', u"levá závorka"},
    {u')', u"pravá závorka"},
    {u'*', u"hvězdička"},
    {u'+', u"plus"},
    {u',', u"čárka"},
    {u'-', u"pomlčka"},
    {u'.', u"tečka"},
    {u'/', u"lomítko"},
    {u'0', u"nula"},
    {u'1', u"jedna"},
    {u'2', u"dvě"},
    {u'3', u"tři"},
    {u'4', u"čtyři"},
    {u'5', u"pět"},
    {u'6', u"šest"},
    {u'7', u"sedm"},
    {u'8', u"osm"},
    {u'9', u"devět"},
    {u':', u"dvojtečka"},
    {u';', u"středník"},
    {u'<', u"menší než"},
    {u'=', u"rovná se"},
    {u'>', u"větší než"},
    {u'?', u"otazník"},
    {u'@', u"zavináč"},
    {u'[', u"levá hranatá závorka"},
    {u'\\', u"zpětné lomítko"},
    {u']', u"pravá hranatá závorka"},
    {u'^', u"stříška"},
    {u'_', u"podtržítko"},
    {u'`', u"obrácený apostrof"},
    {u'{', u"levá složená závorka"},
    {u'|', u"svislá čára"},
    {u'}', u"pravá složená závorka"},
    {u'~', u"vlnovka"},
    {u'¤', u"znak měny"},
    {u'§', u"paragraf"},
    {u'¨', u"přehláska"},
    {u'°', u"kroužek"},
    {u'´', u"čárka nad písmenem"},
    {u'×', u"krát"},
    {u'ß', u"ostré s"},
    {u'÷', u"děleno"},
    {u'ˇ', u"háček"},
    {u'€', u"euro"},
}};

// Compile-time check that the characters strictly increase. Because the comparison uses >=, a
// duplicate fails as well as a misplaced entry.
constexpr bool seradene()
{
    for (std::size_t i = 1; i < Nazvy.size(); ++i)
        if (Nazvy[i - 1].first >= Nazvy[i].first)
            return false;
    return true;
}
// Evaluated at compile time, so adding a name out of code-point order stops the build instead of
// silently breaking the lookup.
static_assert(seradene(), "the names are looked up by binary search");

} // namespace

// lower_bound returns the first entry whose character is not less than znak. For a character
// without a name, that is merely where it would be inserted.
QString nazevZnaku(char16_t znak)
{
    const auto nalezeny = std::lower_bound(
        Nazvy.begin(), Nazvy.end(), znak,
        [](const auto& polozka, char16_t hledany) { return polozka.first < hledany; });
    // The equality test separates a real hit from an insertion point. Example: "a" (0x61) lands on
    // "{" (0x7B), which differs, so it falls through.
    if (nalezeny != Nazvy.end() && nalezeny->first == znak)
        return QString::fromUtf16(nalezeny->second);
    // Unnamed characters are spoken as themselves. Only capitals gain the "velké " prefix ("velké
    // Á"), while lower-case letters and unnamed signs stay bare.
    const QChar c(znak);
    if (c.isUpper())
        return QStringLiteral("velké ") + c;
    return QString(c);
}

} // namespace klavesnice
