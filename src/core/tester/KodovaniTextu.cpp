// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tester/KodovaniTextu.h"

#include "core/keyboard/ZnakyKlaves.h"
#include "core/platform/Cp1250.h"

#include <QStringList>

#include <algorithm>
#include <unordered_set>

namespace kodovaniTextu {
namespace {

constexpr QByteArrayView ZnackaUtf8 = "\xEF\xBB\xBF";

// How many left-out characters the message names one by one.
constexpr std::size_t NejvicVeZprave = 20;

// What a learner types for a character that no Czech keyboard types directly; empty for
// a character that is only formatting and shows nothing. Null for every other character.
const char* napisovatelne(char32_t znak)
{
    switch (znak) {
    case 0x201C:
    case 0x201D:
    case 0x201E:
    case 0x201F: // “ ” „ ‟
    case 0x00AB:
    case 0x00BB:
    case 0x2033: // « » ″
        return "\"";
    case 0x2018:
    case 0x2019:
    case 0x201A:
    case 0x201B: // ‘ ’ ‚ ‛
    case 0x2039:
    case 0x203A:
    case 0x2032: // ‹ › ′
        return "'";
    case 0x2010:
    case 0x2011:
    case 0x2012:
    case 0x2013:
    case 0x2014:
    case 0x2015:
    case 0x2212: // hyphens, dashes, the minus sign
        return "-";
    case 0x2026: // …
        return "...";
    case 0x00A0:
    case 0x2000:
    case 0x2001:
    case 0x2002:
    case 0x2003:
    case 0x2004:
    case 0x2005:
    case 0x2006:
    case 0x2007:
    case 0x2008:
    case 0x2009:
    case 0x200A:
    case 0x202F:
    case 0x205F:
    case 0x3000: // the no-break, fixed-width and thin spaces
        return " ";
    case 0x00AD:
    case 0x200B:
    case 0x200C:
    case 0x200D:
    case 0x2060:
    case 0xFEFF:
        return ""; // soft hyphen, zero-width characters, a byte-order mark inside the text
    default:
        return nullptr;
    }
}

// How many bytes the UTF-8 sequence has that `prvni` opens; 0 for a byte no sequence
// opens with.
int delkaSekvence(unsigned char prvni)
{
    if ((prvni & 0xE0) == 0xC0)
        return 2;
    if ((prvni & 0xF0) == 0xE0)
        return 3;
    if ((prvni & 0xF8) == 0xF0)
        return 4;
    return 0;
}

// The smallest character a sequence of each length may carry; anything less is an
// overlong form.
constexpr char32_t NejmensiZnak[5] = {0, 0, 0x80, 0x800, 0x10000};

QString jmenoZnaku(char32_t znak)
{
    const QString kod =
        QStringLiteral("U+%1").arg(static_cast<uint>(znak), 4, 16, QLatin1Char('0')).toUpper();
    if (!QChar::isPrint(znak))
        return kod;
    QString ukazka = QString::fromUcs4(&znak, 1);
    // A combining mark is shown on a dotted circle, as character tables do.
    if (QChar::category(znak) == QChar::Mark_NonSpacing ||
        QChar::category(znak) == QChar::Mark_Enclosing)
        ukazka.prepend(QChar(0x25CC));
    return ukazka + QStringLiteral(" (") + kod + QLatin1Char(')');
}

} // namespace

bool jeUtf8(QByteArrayView bajty)
{
    if (bajty.startsWith(ZnackaUtf8))
        return true;
    // Checked here rather than by decoding, so that a Windows-1250 file of megabytes is
    // told apart at its first accented letter.
    const auto* znaky = reinterpret_cast<const unsigned char*>(bajty.data());
    const qsizetype n = bajty.size();
    bool mimoAscii = false;
    for (qsizetype i = 0; i < n;) {
        const unsigned char prvni = znaky[i];
        if (prvni < 0x80) {
            ++i;
            continue;
        }
        const int delka = delkaSekvence(prvni);
        if (delka == 0 || n - i < delka)
            return false;
        char32_t znak = prvni & (0x7F >> delka);
        for (int k = 1; k < delka; ++k) {
            if ((znaky[i + k] & 0xC0) != 0x80)
                return false;
            znak = (znak << 6) | (znaky[i + k] & 0x3F);
        }
        // Overlong forms, surrogates and numbers past Unicode are no UTF-8.
        if (znak < NejmensiZnak[delka] || znak > 0x10FFFF || (znak >= 0xD800 && znak <= 0xDFFF))
            return false;
        mimoAscii = true;
        i += delka;
    }
    return mimoAscii;
}

std::optional<Prevod> zUtf8(QByteArrayView bajty)
{
    if (!jeUtf8(bajty))
        return std::nullopt;
    if (bajty.startsWith(ZnackaUtf8))
        bajty = bajty.sliced(ZnackaUtf8.size());
    // A letter and its accent written apart (as some systems store them) are composed
    // first into the one Czech letter Windows-1250 holds. Their accents are the only
    // characters whose first byte is 0xCC or 0xCD, so most texts skip this copy.
    QByteArray slozeny;
    if (bajty.contains('\xCC') || bajty.contains('\xCD')) {
        slozeny = QString::fromUtf8(bajty).normalized(QString::NormalizationForm_C).toUtf8();
        bajty = slozeny;
    }

    Prevod prevod;
    prevod.text.reserve(bajty.size());
    std::unordered_set<char32_t> uzVynechane;
    const auto* znaky = reinterpret_cast<const unsigned char*>(bajty.data());
    for (qsizetype i = 0; i < bajty.size();) {
        // Valid UTF-8, as jeUtf8 has found.
        const int delka = znaky[i] < 0x80 ? 1 : delkaSekvence(znaky[i]);
        char32_t znak = delka == 1 ? znaky[i] : znaky[i] & (0x7F >> delka);
        for (int k = 1; k < delka; ++k)
            znak = (znak << 6) | (znaky[i + k] & 0x3F);
        i += delka;

        if (const char* nahrada = napisovatelne(znak)) {
            prevod.text.append(nahrada);
            continue;
        }
        const int bajt = cp1250::bajt(znak);
        // A sign the Czech layout has no key for (¤) could never be typed in the test.
        if (bajt >= 0 &&
            (bajt < 0x20 || !klavesnice::klavesyZnaku(static_cast<unsigned char>(bajt)).empty()))
            prevod.text.append(static_cast<char>(bajt));
        else if (uzVynechane.insert(znak).second)
            prevod.vynechane.push_back(znak);
    }
    return prevod;
}

QString zpravaOVynechanych(const std::vector<char32_t>& znaky)
{
    if (znaky.empty())
        return {};
    QStringList jmena;
    for (std::size_t i = 0; i < znaky.size() && i < NejvicVeZprave; ++i)
        jmena << jmenoZnaku(znaky[i]);
    QString zprava =
        QStringLiteral("Tyto znaky nelze v testu napsat, proto byly z textu vynechány: ") +
        jmena.join(QStringLiteral(", "));
    if (znaky.size() > NejvicVeZprave)
        zprava += QStringLiteral(" a další (celkem %1 různých znaků)").arg(znaky.size());
    return zprava + QLatin1Char('.');
}

} // namespace kodovaniTextu
