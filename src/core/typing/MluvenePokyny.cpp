// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/typing/MluvenePokyny.h"

#include "core/keyboard/DalsiStisk.h"
#include "core/keyboard/NazvyZnaku.h"
#include "core/platform/Cp1250.h"

namespace mluvene_pokyny {
namespace {

// These bytes bound a word: space, CR, LF and tab.
bool oddeluje(char znak)
{
    return znak == ' ' || znak == '\r' || znak == '\n' || znak == '\t';
}

} // namespace

std::optional<QString> slovoNaZacatku(const QByteArray& text1250, std::int32_t pozice)
{
    // pozice is 1-based, so its character is byte pozice − 1. A position outside the text, or a
    // separator there, gives no word.
    const qsizetype zacatek = pozice - 1;
    if (zacatek < 0 || zacatek >= text1250.size() || oddeluje(text1250[zacatek]))
        return std::nullopt;
    // A word is announced only at its first character: a non-separator before it means the learner
    // is already inside the word.
    if (zacatek > 0 && !oddeluje(text1250[zacatek - 1]))
        return std::nullopt;
    qsizetype konec = zacatek;
    while (konec < text1250.size() && !oddeluje(text1250[konec]))
        ++konec;
    const QString slovo = cp1250::naUnicode(QByteArrayView(text1250).sliced(zacatek, konec - zacatek));
    // The word ends a line when CR LF follows it and more text comes after that pair. The text's
    // last word, followed only by the final CR LF, is said plainly.
    const bool dalsiRadek =
        text1250.sliced(konec).startsWith("\r\n") && konec + 2 < text1250.size();
    return dalsiRadek ? slovo + QStringLiteral(", konec řádku") : slovo;
}

QString znak(int znak)
{
    // Values outside 0..255, including −1 for nothing expected, have no name and give an empty
    // string.
    if (znak < 0 || znak > 0xFF)
        return {};
    return klavesnice::nazevZnaku(cp1250::znak(static_cast<unsigned char>(znak)).unicode());
}

QString znakSPrsty(int znak)
{
    const QString nazev = mluvene_pokyny::znak(znak);
    if (nazev.isEmpty())
        return {};
    // The guide writes "pravý malíček + Shift levým malíčkem"; spoken, "+" is "a".
    const QString prsty =
        klavesnice::dalsiStisk(znak).prsty.replace(QStringLiteral(" + "), QStringLiteral(" a "));
    // With no finger description for the character, only its name is said.
    return prsty.isEmpty() ? nazev : nazev + QStringLiteral(", ") + prsty;
}

QString chyba(int ocekavany)
{
    return QStringLiteral("chyba, má být ") + znakSPrsty(ocekavany);
}

} // namespace mluvene_pokyny
