// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/keyboard/ZnakyKlaves.h"

#include "core/platform/Cp1250.h"

namespace klavesnice {
namespace {

// The four levels a character sits on; klavesaZnaku turns each into the flags of Stisk: Shift and
// ShiftAltGr set shift, while AltGr and ShiftAltGr set altGr.
enum class Uroven : std::uint8_t { Zaklad, Shift, AltGr, ShiftAltGr };

// tag numbers a key from 1, because klavesaZnaku takes panely()[tag - 1]; tag 1 is therefore the
// first panel.
struct ZnakNaKlavese {
    char16_t znak;
    int tag;
    Uroven uroven;
};

// The X11 "cz" layout the program runs on: every character that is not a letter or a
// digit, with the key and the level that type it (where the layout gives one twice, the
// key a touch typist reaches best). Letters and digits follow from the key codes. The
// marks ° ´ ˇ ¨ ˆ ˘ ˛ ˙ ˝ ¸ are dead keys. A test holds the table against xkbcommon's
// keymap of the layout.
constexpr ZnakNaKlavese ZnakyNaKlavesach[] = {
    {u';', 1, Uroven::Zaklad},      {u'°', 1, Uroven::Shift},       {u'+', 2, Uroven::Zaklad},
    {u'ě', 3, Uroven::Zaklad},      {u'š', 4, Uroven::Zaklad},      {u'č', 5, Uroven::Zaklad},
    {u'ř', 6, Uroven::Zaklad},      {u'ž', 7, Uroven::Zaklad},      {u'ý', 8, Uroven::Zaklad},
    {u'á', 9, Uroven::Zaklad},      {u'í', 10, Uroven::Zaklad},     {u'é', 11, Uroven::Zaklad},
    {u'=', 12, Uroven::Zaklad},     {u'%', 12, Uroven::Shift},      {u'´', 13, Uroven::Zaklad},
    {u'ˇ', 13, Uroven::Shift},      {u'ú', 26, Uroven::Zaklad},     {u'/', 26, Uroven::Shift},
    {u')', 27, Uroven::Zaklad},     {u'(', 27, Uroven::Shift},      {u'¨', 28, Uroven::Zaklad},
    {u'\'', 28, Uroven::Shift},     {u'ů', 39, Uroven::Zaklad},     {u'"', 39, Uroven::Shift},
    {u'§', 40, Uroven::Zaklad},     {u'!', 40, Uroven::Shift},      {u',', 50, Uroven::Zaklad},
    {u'?', 50, Uroven::Shift},      {u'.', 51, Uroven::Zaklad},     {u':', 51, Uroven::Shift},
    {u'-', 52, Uroven::Zaklad},     {u'_', 52, Uroven::Shift},      {u' ', 56, Uroven::Zaklad},
    {u'\\', 16, Uroven::AltGr},     {u'|', 17, Uroven::AltGr},      {u'€', 18, Uroven::AltGr},
    {u'¶', 19, Uroven::AltGr},      {u'[', 33, Uroven::AltGr},      {u']', 34, Uroven::AltGr},
    {u'~', 30, Uroven::AltGr},      {u'đ', 31, Uroven::AltGr},      {u'Đ', 32, Uroven::AltGr},
    {u'`', 35, Uroven::AltGr},      {u'ł', 37, Uroven::AltGr},      {u'Ł', 38, Uroven::AltGr},
    {u'$', 39, Uroven::AltGr},      {u'#', 44, Uroven::AltGr},      {u'&', 45, Uroven::AltGr},
    {u'@', 46, Uroven::AltGr},      {u'{', 47, Uroven::AltGr},      {u'}', 48, Uroven::AltGr},
    {u'^', 49, Uroven::AltGr},      {u'<', 50, Uroven::AltGr},      {u'>', 51, Uroven::AltGr},
    {u'*', 52, Uroven::AltGr},      {u'ˆ', 4, Uroven::ShiftAltGr},  {u'˘', 5, Uroven::ShiftAltGr},
    {u'˛', 7, Uroven::ShiftAltGr},  {u'˙', 9, Uroven::ShiftAltGr},  {u'˝', 11, Uroven::ShiftAltGr},
    {u'¸', 13, Uroven::ShiftAltGr}, {u'®', 19, Uroven::ShiftAltGr}, {u'÷', 26, Uroven::ShiftAltGr},
    {u'×', 27, Uroven::ShiftAltGr}, {u'ß', 40, Uroven::ShiftAltGr}, {u'©', 45, Uroven::ShiftAltGr},
    {u'‚', 46, Uroven::ShiftAltGr}, {u'‘', 47, Uroven::ShiftAltGr}, {u'’', 48, Uroven::ShiftAltGr},
    {u'¦', 59, Uroven::ShiftAltGr},
};

// The mark is typed first, then the base character. klavesyZnaku dereferences both lookups
// unchecked, so every mark and base here must be a plain letter or stand in ZnakyNaKlavesach, as
// '.' does for the middle dot.
struct SlozenyZnak {
    char16_t znak;
    char16_t mrtvaKlavesa;
    char16_t zaklad;
};

// The letters of Windows-1250 that only a dead key makes: the Czech ones, those of the
// neighbours' languages, and the middle dot, which X11 composes of ˆ and a full stop.
constexpr SlozenyZnak SlozeneZnaky[] = {
    {u'ó', u'´', u'o'}, {u'Ó', u'´', u'O'}, {u'Á', u'´', u'A'}, {u'É', u'´', u'E'},
    {u'Í', u'´', u'I'}, {u'Ú', u'´', u'U'}, {u'Ý', u'´', u'Y'}, {u'ď', u'ˇ', u'd'},
    {u'ť', u'ˇ', u't'}, {u'ň', u'ˇ', u'n'}, {u'Ď', u'ˇ', u'D'}, {u'Ť', u'ˇ', u'T'},
    {u'Ň', u'ˇ', u'N'}, {u'Ě', u'ˇ', u'E'}, {u'Š', u'ˇ', u'S'}, {u'Č', u'ˇ', u'C'},
    {u'Ř', u'ˇ', u'R'}, {u'Ž', u'ˇ', u'Z'}, {u'Ů', u'°', u'U'}, {u'ľ', u'ˇ', u'l'},
    {u'Ľ', u'ˇ', u'L'}, {u'ĺ', u'´', u'l'}, {u'Ĺ', u'´', u'L'}, {u'ŕ', u'´', u'r'},
    {u'Ŕ', u'´', u'R'}, {u'ś', u'´', u's'}, {u'Ś', u'´', u'S'}, {u'ź', u'´', u'z'},
    {u'Ź', u'´', u'Z'}, {u'ć', u'´', u'c'}, {u'Ć', u'´', u'C'}, {u'ń', u'´', u'n'},
    {u'Ń', u'´', u'N'}, {u'ä', u'¨', u'a'}, {u'Ä', u'¨', u'A'}, {u'ë', u'¨', u'e'},
    {u'Ë', u'¨', u'E'}, {u'ö', u'¨', u'o'}, {u'Ö', u'¨', u'O'}, {u'ü', u'¨', u'u'},
    {u'Ü', u'¨', u'U'}, {u'â', u'ˆ', u'a'}, {u'Â', u'ˆ', u'A'}, {u'î', u'ˆ', u'i'},
    {u'Î', u'ˆ', u'I'}, {u'ô', u'ˆ', u'o'}, {u'Ô', u'ˆ', u'O'}, {u'ă', u'˘', u'a'},
    {u'Ă', u'˘', u'A'}, {u'ą', u'˛', u'a'}, {u'Ą', u'˛', u'A'}, {u'ę', u'˛', u'e'},
    {u'Ę', u'˛', u'E'}, {u'ż', u'˙', u'z'}, {u'Ż', u'˙', u'Z'}, {u'ő', u'˝', u'o'},
    {u'Ő', u'˝', u'O'}, {u'ű', u'˝', u'u'}, {u'Ű', u'˝', u'U'}, {u'ç', u'¸', u'c'},
    {u'Ç', u'¸', u'C'}, {u'ş', u'¸', u's'}, {u'Ş', u'¸', u'S'}, {u'ţ', u'¸', u't'},
    {u'Ţ', u'¸', u'T'}, {u'·', u'ˆ', u'.'},
};

} // namespace

// Letters and digits come from their key codes, everything else from a linear search of the table.
// A composed letter such as 'ó' is in neither, so it gets no press here.
std::optional<Stisk> klavesaZnaku(char16_t znak)
{
    // Letters and digits are found by ZjistiPanel from the code of their capital form or of the
    // digit itself; AltGr is never set for them.
    const auto kodem = [](char16_t kod, bool shift) -> std::optional<Stisk> {
        return Stisk{ZjistiPanel(kod), shift};
    };
    // 'q' gives 'q' - 'a' + 'A' = 'Q', the same key, pressed without Shift.
    if (znak >= u'a' && znak <= u'z')
        return kodem(znak - u'a' + u'A', false);
    if (znak >= u'A' && znak <= u'Z')
        return kodem(znak, true);
    if (znak >= u'0' && znak <= u'9') // digits are shifted on the Czech number row
        return kodem(znak, true);
    // Every level is looked up here, so a dead-key mark asked for alone (´ on key 13) comes back
    // as its own key press.
    for (const ZnakNaKlavese& z : ZnakyNaKlavesach)
        if (z.znak == znak)
            return Stisk{&panely()[static_cast<std::size_t>(z.tag - 1)],
                         z.uroven == Uroven::Shift || z.uroven == Uroven::ShiftAltGr,
                         z.uroven == Uroven::AltGr || z.uroven == Uroven::ShiftAltGr};
    return std::nullopt;
}

// The byte is decoded to Unicode first, so both tables are kept in Unicode. Ř is not on a key of
// its own; the composition table gives ˇ, which is key 13 with Shift, then 'R', which is Shift+R.
std::vector<Stisk> klavesyZnaku(unsigned char znak)
{
    const char16_t z = cp1250::znak(znak).unicode();
    if (const auto klavesa = klavesaZnaku(z))
        return {*klavesa};
    // Only characters with no key of their own reach this search.
    for (const SlozenyZnak& s : SlozeneZnaky)
        if (s.znak == z)
            return {*klavesaZnaku(s.mrtvaKlavesa), *klavesaZnaku(s.zaklad)};
    // Neither table knows the character, so no press can type it.
    return {};
}

// Only the composition table is searched, so a mark asked for alone (´) or any plain character
// gives 0, not a mark.
char16_t mrtvaKlavesaZnaku(unsigned char znak)
{
    const char16_t z = cp1250::znak(znak).unicode();
    for (const SlozenyZnak& s : SlozeneZnaky)
        if (s.znak == z)
            return s.mrtvaKlavesa;
    return 0;
}

// For Ó, klavesyZnaku gives ´ then Shift+O; the last press, O, names the finger.
std::optional<Prst> prstZnaku(unsigned char znak)
{
    const std::vector<Stisk> klavesy = klavesyZnaku(znak);
    if (klavesy.empty())
        return std::nullopt;
    return klavesy.back().panel->PrstKlavesy;
}

} // namespace klavesnice
