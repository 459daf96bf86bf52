// SPDX-License-Identifier: GPL-3.0-or-later
// The profile's INI dialect: a file reads back to its own bytes, a written key reads back
// with its value from the object and from the bytes it writes, and no other key changes.
//
// Input: the profile, then optionally NUL, section, NUL, key, NUL, value of the key to
// write. Names and value are first made what the program writes: no control characters,
// no blanks around them, no "]" in a section name, no "=" in a key, nothing a reader
// would take for a section header.

#include "Vlastnost.h"

#include "core/platform/Cp1250.h"
#include "core/platform/IniSoubor.h"

#include <QList>

#include <cstring>
#include <limits>

#include <utility>
#include <vector>

namespace {

using Dotaz = std::pair<QByteArray, QByteArray>; // section, key

QByteArray oriznuty(QByteArray text)
{
    while (!text.isEmpty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove(0, 1);
    while (!text.isEmpty() && (text.back() == ' ' || text.back() == '\t'))
        text.chop(1);
    return text;
}

QByteArray zapisovatelny(QByteArray text, const char* zakazane)
{
    text.removeIf([&](char z) {
        return static_cast<unsigned char>(z) < 0x20 || (z && std::strchr(zakazane, z));
    });
    text = oriznuty(text);
    while (text.startsWith('['))
        text = oriznuty(text.sliced(1));
    return text;
}

bool stejnaJmena(const QByteArray& a, const QByteArray& b)
{
    return cp1250::naUnicode(a).compare(cp1250::naUnicode(b), Qt::CaseInsensitive) == 0;
}

// Every section and key the file names, each once, for asking before and after.
std::vector<Dotaz> dotazySouboru(const QByteArray& obsah)
{
    std::vector<Dotaz> dotazy;
    QByteArray sekce;
    for (const QByteArray& radek : obsah.split('\n')) {
        const QByteArray t = oriznuty(radek);
        if (t.startsWith('[')) {
            const qsizetype zavorka = t.indexOf(']');
            sekce = oriznuty(t.mid(1, zavorka < 0 ? -1 : zavorka - 1));
        } else if (const qsizetype rovnitko = t.indexOf('='); rovnitko >= 0) {
            dotazy.emplace_back(sekce, oriznuty(t.first(rovnitko)));
        }
        if (dotazy.size() == 40)
            break;
    }
    return dotazy;
}

QList<QByteArray> odpovedi(const IniSoubor& ini, const std::vector<Dotaz>& dotazy)
{
    QList<QByteArray> vysledek;
    for (const auto& [sekce, klic] : dotazy)
        vysledek.append(ini.ctiText(sekce, klic, "\x01vychozi"));
    return vysledek;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t velikost)
{
    const QList<QByteArray> casti = bajtyVstupu(data, velikost).split('\0');
    const QByteArray& obsah = casti[0];
    const QByteArray sekce = zapisovatelny(casti.value(1, "Uzivatel"), "]");
    const QByteArray klic = zapisovatelny(casti.value(2, "Cislo cviceni"), "=");
    const QByteArray hodnota =
        zapisovatelny(casti.value(3, "7"), "").left(IniSoubor::NejdelsiHodnota);

    IniSoubor ini(obsah);
    vyzaduj(ini.obsah() == obsah, "přečtený soubor se zapíše na bajt stejně");
    const std::vector<Dotaz> dotazy = dotazySouboru(obsah);
    const QList<QByteArray> predtim = odpovedi(ini, dotazy);
    std::int32_t cislo = 0;
    for (const auto& [s, k] : dotazy)
        ini.ctiCislo(s, k, cislo);

    ini.zapisText(sekce, klic, hodnota);
    vyzaduj(ini.ctiText(sekce, klic, {}) == hodnota, "zapsaný klíč se přečte");
    const QList<QByteArray> potom = odpovedi(ini, dotazy);
    for (std::size_t i = 0; i < dotazy.size(); ++i)
        if (!(stejnaJmena(dotazy[i].first, sekce) && stejnaJmena(dotazy[i].second, klic)))
            vyzaduj(potom[i] == predtim[i], "zápis jednoho klíče nezmění jiný");

    const IniSoubor zeSouboru(ini.obsah());
    vyzaduj(zeSouboru.obsah() == ini.obsah(), "zapsaný soubor se přečte na bajt stejně");
    vyzaduj(odpovedi(zeSouboru, dotazy) == potom && zeSouboru.ctiText(sekce, klic, {}) == hodnota,
            "ze zapsaných bajtů se čte totéž co z objektu");

    for (const std::int32_t n :
         {0, -1, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(),
          static_cast<std::int32_t>(velikost)}) {
        ini.zapisCislo(sekce, klic, n);
        vyzaduj(ini.ctiCislo(sekce, klic, n ^ 1) == n, "zapsané číslo se přečte");
    }
    return 0;
}
