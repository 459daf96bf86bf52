// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/keyboard/ZnakyKlaves.h"

#include "core/platform/Cp1250.h"

namespace klavesnice {
namespace {

enum class Uroven : std::uint8_t { Zaklad, Shift, AltGr };

struct ZnakNaKlavese {
    char16_t znak;
    int tag;
    Uroven uroven;
};

// Every character that is not a letter or a digit, with the key that types it. Letters
// and digits follow from the key codes.
constexpr ZnakNaKlavese ZnakyNaKlavesach[] = {
    {u';', 1, Uroven::Zaklad},  {u'°', 1, Uroven::Shift}, // ° is a dead key
    {u'+', 2, Uroven::Zaklad},  {u'ě', 3, Uroven::Zaklad},  {u'š', 4, Uroven::Zaklad},
    {u'č', 5, Uroven::Zaklad},  {u'ř', 6, Uroven::Zaklad},  {u'ž', 7, Uroven::Zaklad},
    {u'ý', 8, Uroven::Zaklad},  {u'á', 9, Uroven::Zaklad},  {u'í', 10, Uroven::Zaklad},
    {u'é', 11, Uroven::Zaklad}, {u'=', 12, Uroven::Zaklad}, {u'%', 12, Uroven::Shift},
    {u'´', 13, Uroven::Zaklad}, {u'ˇ', 13, Uroven::Shift}, // dead keys
    {u'ú', 26, Uroven::Zaklad}, {u'/', 26, Uroven::Shift},  {u')', 27, Uroven::Zaklad},
    {u'(', 27, Uroven::Shift},  {u'¨', 28, Uroven::Zaklad}, {u'\'', 28, Uroven::Shift},
    {u'ů', 39, Uroven::Zaklad}, {u'"', 39, Uroven::Shift},  {u'§', 40, Uroven::Zaklad},
    {u'!', 40, Uroven::Shift},  {u',', 50, Uroven::Zaklad}, {u'?', 50, Uroven::Shift},
    {u'.', 51, Uroven::Zaklad}, {u':', 51, Uroven::Shift},  {u'-', 52, Uroven::Zaklad},
    {u'_', 52, Uroven::Shift},  {u' ', 56, Uroven::Zaklad}, {u'~', 2, Uroven::AltGr},
    {u'\\', 16, Uroven::AltGr}, {u'|', 17, Uroven::AltGr},  {u'€', 18, Uroven::AltGr},
    {u'÷', 26, Uroven::AltGr},  {u'×', 27, Uroven::AltGr},  {u'¤', 28, Uroven::AltGr},
    {u'đ', 31, Uroven::AltGr},  {u'Đ', 32, Uroven::AltGr},  {u'[', 33, Uroven::AltGr},
    {u']', 34, Uroven::AltGr},  {u'ł', 37, Uroven::AltGr},  {u'Ł', 38, Uroven::AltGr},
    {u'$', 39, Uroven::AltGr},  {u'ß', 40, Uroven::AltGr},  {u'#', 44, Uroven::AltGr},
    {u'&', 45, Uroven::AltGr},  {u'@', 46, Uroven::AltGr},  {u'{', 47, Uroven::AltGr},
    {u'}', 48, Uroven::AltGr},  {u'<', 50, Uroven::AltGr},  {u'>', 51, Uroven::AltGr},
    {u'*', 52, Uroven::AltGr},
};

struct SlozenyZnak {
    char16_t znak;
    char16_t mrtvaKlavesa;
    char16_t zaklad;
};

// Czech letters that only a dead key makes.
constexpr SlozenyZnak SlozeneZnaky[] = {
    {u'ó', u'´', u'o'}, {u'Ó', u'´', u'O'}, {u'Á', u'´', u'A'}, {u'É', u'´', u'E'},
    {u'Í', u'´', u'I'}, {u'Ú', u'´', u'U'}, {u'Ý', u'´', u'Y'}, {u'ď', u'ˇ', u'd'},
    {u'ť', u'ˇ', u't'}, {u'ň', u'ˇ', u'n'}, {u'Ď', u'ˇ', u'D'}, {u'Ť', u'ˇ', u'T'},
    {u'Ň', u'ˇ', u'N'}, {u'Ě', u'ˇ', u'E'}, {u'Š', u'ˇ', u'S'}, {u'Č', u'ˇ', u'C'},
    {u'Ř', u'ˇ', u'R'}, {u'Ž', u'ˇ', u'Z'}, {u'Ů', u'°', u'U'},
};

} // namespace

std::optional<Stisk> klavesaZnaku(char16_t znak)
{
    const auto kodem = [](char16_t kod, bool shift) -> std::optional<Stisk> {
        return Stisk{ZjistiPanel(kod), shift};
    };
    if (znak >= u'a' && znak <= u'z')
        return kodem(znak - u'a' + u'A', false);
    if (znak >= u'A' && znak <= u'Z')
        return kodem(znak, true);
    if (znak >= u'0' && znak <= u'9') // digits are shifted on the Czech number row
        return kodem(znak, true);
    for (const ZnakNaKlavese& z : ZnakyNaKlavesach)
        if (z.znak == znak)
            return Stisk{&panely()[static_cast<std::size_t>(z.tag - 1)], z.uroven == Uroven::Shift,
                         z.uroven == Uroven::AltGr};
    return std::nullopt;
}

std::vector<Stisk> klavesyZnaku(unsigned char znak)
{
    const char16_t z = cp1250::znak(znak).unicode();
    if (const auto klavesa = klavesaZnaku(z))
        return {*klavesa};
    for (const SlozenyZnak& s : SlozeneZnaky)
        if (s.znak == z)
            return {*klavesaZnaku(s.mrtvaKlavesa), *klavesaZnaku(s.zaklad)};
    return {};
}

char16_t mrtvaKlavesaZnaku(unsigned char znak)
{
    const char16_t z = cp1250::znak(znak).unicode();
    for (const SlozenyZnak& s : SlozeneZnaky)
        if (s.znak == z)
            return s.mrtvaKlavesa;
    return 0;
}

std::optional<Prst> prstZnaku(unsigned char znak)
{
    const std::vector<Stisk> klavesy = klavesyZnaku(znak);
    if (klavesy.empty())
        return std::nullopt;
    return klavesy.back().panel->PrstKlavesy;
}

} // namespace klavesnice
