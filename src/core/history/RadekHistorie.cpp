// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/history/RadekHistorie.h"

#include <QList>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <utility>

namespace historie {
namespace {

// TAB separates the fields. Text fields escape every control character, TAB included, so each TAB
// in a line is a separator.
constexpr char Oddelovac = '\t';

struct Datum {
    std::int64_t rok;
    int mesic, den;
};

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar, and back.
std::int64_t dnyOdEpochy(Datum d)
{
    // The year is counted from March so that the leap day falls at its end; e.g. 2024-02-29 is
    // taken as the last day of year 2023.
    const std::int64_t r = d.rok - (d.mesic <= 2);
    // This is floor division by 400, so that years before 0 land in the era below.
    const std::int64_t era = (r >= 0 ? r : r - 399) / 400;
    const std::int64_t rokEry = r - era * 400;
    // The day is counted within the March-based year, with 1 March as 0; the month term gives 306
    // for January.
    const std::int64_t denRoku = (153 * (d.mesic + (d.mesic > 2 ? -3 : 9)) + 2) / 5 + d.den - 1;
    const std::int64_t denEry = rokEry * 365 + rokEry / 4 - rokEry / 100 + denRoku;
    // The constant 719468 is the day count from 0000-03-01 to 1970-01-01. Traced: 1970-01-01 gives
    // era 4 (584388 days) plus 135080 days, which is 719468, so the result is 0.
    return era * 146097 + denEry - 719468;
}

Datum datumZeDnu(std::int64_t dny)
{
    // This is the inverse of dnyOdEpochy: the count is moved back to 0000-03-01 and split into
    // 400-year eras of 146097 days.
    dny += 719468;
    const std::int64_t era = (dny >= 0 ? dny : dny - 146096) / 146097;
    const std::int64_t denEry = dny - era * 146097;
    // The leap days are removed from the day of the era to get the year within the era, 0..399.
    const std::int64_t rokEry = (denEry - denEry / 1460 + denEry / 36524 - denEry / 146096) / 365;
    const std::int64_t denRoku = denEry - (365 * rokEry + rokEry / 4 - rokEry / 100);
    const std::int64_t mp = (5 * denRoku + 2) / 153;
    const int den = static_cast<int>(denRoku - (153 * mp + 2) / 5 + 1);
    const int mesic = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February belong to the following civil year, because the computed year starts in
    // March.
    return {rokEry + era * 400 + (mesic <= 2), mesic, den};
}

bool jePrestupny(std::int64_t rok)
{
    return (rok % 4 == 0 && rok % 100 != 0) || rok % 400 == 0;
}

int dnuVMesici(std::int64_t rok, int mesic)
{
    constexpr int dny[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return mesic == 2 && jePrestupny(rok) ? 29 : dny[mesic - 1];
}

std::int64_t deleniDolu(std::int64_t a, std::int64_t b)
{
    // This divides rounding toward minus infinity, so −1 / 86400 gives −1 rather than 0. A moment
    // one second before the epoch thus falls on 1969-12-31 at 23:59:59.
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

// --- writing ---

void pridejCislo(QByteArray& cil, std::int64_t cislo)
{
    // Any int64 with its sign fits in 20 characters, so 24 is always enough.
    char buf[24];
    const auto [konec, ec] = std::to_chars(buf, buf + sizeof buf, cislo);
    cil.append(buf, konec - buf);
}

void pridejDvojcisli(QByteArray& cil, int cislo)
{
    // The value must lie in 0..99; a value outside that range yields other characters.
    cil.append(static_cast<char>('0' + cislo / 10));
    cil.append(static_cast<char>('0' + cislo % 10));
}

void pridejCas(QByteArray& cil, std::int64_t okamzik, std::int32_t posun)
{
    // Local date and time are written with their offset, so the field gives both the wall clock
    // and the exact moment.
    const std::int64_t mistni = okamzik + posun;
    const std::int64_t den = deleniDolu(mistni, 86400);
    const std::int64_t sekunda = mistni - den * 86400;
    const Datum d = datumZeDnu(den);
    char rok[8];
    // The clamp keeps the year at the four digits that ctiCas requires. A year outside 0..9999 is
    // written as 0000 or 9999.
    const std::int64_t r = std::clamp<std::int64_t>(d.rok, 0, 9999);
    std::snprintf(rok, sizeof rok, "%04d", static_cast<int>(r));
    cil.append(rok);
    cil.append('-');
    pridejDvojcisli(cil, d.mesic);
    cil.append('-');
    pridejDvojcisli(cil, d.den);
    cil.append('T');
    pridejDvojcisli(cil, static_cast<int>(sekunda / 3600));
    cil.append(':');
    pridejDvojcisli(cil, static_cast<int>(sekunda / 60 % 60));
    cil.append(':');
    pridejDvojcisli(cil, static_cast<int>(sekunda % 60));
    // The offset is written as ±hh:mm; e.g. 3600 gives "+01:00" and −16200 gives "-04:30".
    const std::int32_t minut = std::abs(posun) / 60;
    cil.append(posun < 0 ? '-' : '+');
    pridejDvojcisli(cil, minut / 60 % 100);
    cil.append(':');
    pridejDvojcisli(cil, minut % 60);
}

bool jeVyhrazeny(char32_t znak, bool vZnacich)
{
    // Control characters, DEL and the backslash are escaped in every field. In the characters
    // field, space, colon, equals and comma are escaped as well, because they are its separators.
    if (znak < 0x20 || znak == 0x7F || znak == '\\')
        return true;
    return vZnacich && (znak == ' ' || znak == ':' || znak == '=' || znak == ',');
}

void pridejZnak(QByteArray& cil, char32_t znak, bool vZnacich)
{
    // Values that are not Unicode scalar values are written as NeznamyZnak.
    if (znak > 0x10FFFF || (znak >= 0xD800 && znak <= 0xDFFF))
        znak = NeznamyZnak;
    if (jeVyhrazeny(znak, vZnacich)) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "\\u{%X}", static_cast<unsigned>(znak));
        cil.append(buf);
    } else if (znak < 0x80) {
        cil.append(static_cast<char>(znak));
    } else if (znak < 0x800) {
        cil.append(static_cast<char>(0xC0 | (znak >> 6)));
        cil.append(static_cast<char>(0x80 | (znak & 0x3F)));
    } else if (znak < 0x10000) {
        cil.append(static_cast<char>(0xE0 | (znak >> 12)));
        cil.append(static_cast<char>(0x80 | ((znak >> 6) & 0x3F)));
        cil.append(static_cast<char>(0x80 | (znak & 0x3F)));
    } else {
        cil.append(static_cast<char>(0xF0 | (znak >> 18)));
        cil.append(static_cast<char>(0x80 | ((znak >> 12) & 0x3F)));
        cil.append(static_cast<char>(0x80 | ((znak >> 6) & 0x3F)));
        cil.append(static_cast<char>(0x80 | (znak & 0x3F)));
    }
}

void pridejText(QByteArray& cil, const QString& text)
{
    for (char32_t znak : text.toUcs4())
        pridejZnak(cil, znak, false);
}

// The third field: an exercise number for these kinds, the text's source for the others.
bool nesePoradoveCislo(Druh druh)
{
    return druh == Druh::Kurz || druh == Druh::ZmenaCviceni;
}

// These names must match the Druhy table in ctiRadek, or written lines will no longer read back.
const char* nazevDruhu(Druh druh)
{
    switch (druh) {
    case Druh::Kurz:
        return "kurz";
    case Druh::Test:
        return "test";
    case Druh::Procviceni:
        return "procviceni";
    case Druh::Zkouska:
        return "zkouska";
    case Druh::ZmenaCviceni:
        return "zmena";
    }
    return "";
}

// These names must match the Verdikty table in ctiRadek.
const char* nazevVerdiktu(Verdikt verdikt)
{
    switch (verdikt) {
    case Verdikt::Splneno:
        return "splneno";
    case Verdikt::Nesplneno:
        return "nesplneno";
    case Verdikt::Opakovano:
        return "opakovano";
    case Verdikt::Ukonceno:
        return "ukonceno";
    }
    return "";
}

// --- reading ---

// Reads from a line, never past its end; every step returns false on anything that is
// not exactly the format.
class Ctenar {
public:
    // The reader only points into the text, so the viewed bytes must outlive it.
    explicit Ctenar(std::string_view text) : m_p(text.data()), m_konec(text.data() + text.size()) {}

    bool jeKonec() const { return m_p == m_konec; }
    // At the end this returns '\0', which matches no format character, so callers may peek without
    // checking first.
    char dalsi() const { return m_p < m_konec ? *m_p : '\0'; }
    bool prijmi(char c)
    {
        if (m_p == m_konec || *m_p != c)
            return false;
        ++m_p;
        return true;
    }

    // Decimal digits with an optional "-", as std::from_chars reads them, only several
    // times faster: numbers are most of a history.
    bool cislo(std::int32_t& vysledek)
    {
        const bool zaporne = prijmi('-');
        const char* const zacatek = m_p;
        // A negative number may be one larger in magnitude, so "-2147483648" is read and
        // "2147483648" fails. The check after each digit also keeps the 64-bit sum from
        // overflowing.
        const std::uint32_t nejvic =
            std::uint32_t{std::numeric_limits<std::int32_t>::max()} + zaporne;
        std::uint64_t hodnota = 0;
        for (unsigned cifra; m_p < m_konec && (cifra = unsigned(*m_p) - '0') < 10; ++m_p) {
            hodnota = hodnota * 10 + cifra;
            if (hodnota > nejvic)
                return false;
        }
        // Negation is done in unsigned arithmetic and then converted, which yields INT32_MIN for
        // the largest magnitude.
        vysledek = static_cast<std::int32_t>(zaporne ? 0 - hodnota : hodnota);
        // Without a digit the read fails, so both "" and "-" are rejected.
        return m_p != zacatek;
    }

    // This reads exactly `cifer` digits with no sign, as the date fields need.
    bool pevneCislo(int cifer, int& vysledek)
    {
        // The length is checked first, so the loop never reads past the end.
        if (m_konec - m_p < cifer)
            return false;
        vysledek = 0;
        for (int i = 0; i < cifer; ++i, ++m_p) {
            if (*m_p < '0' || *m_p > '9')
                return false;
            vysledek = vysledek * 10 + (*m_p - '0');
        }
        return true;
    }

    // One character of a text field: an escape or one UTF-8 sequence (strict: no
    // overlong forms, no surrogates, nothing above U+10FFFF). Raw control characters and
    // the reserved separators of the field are no characters.
    bool znak(char32_t& vysledek, bool vZnacich)
    {
        if (jeKonec())
            return false;
        const auto b = static_cast<unsigned char>(*m_p);
        if (b == '\\')
            return unik(vysledek);
        if (b < 0x80) {
            if (jeVyhrazeny(b, vZnacich))
                return false;
            vysledek = b;
            ++m_p;
            return true;
        }
        int delka;
        char32_t nejmensi;
        // The lead byte sets the sequence length and the smallest value that is not overlong; e.g.
        // C0 80 decodes to 0, which is below 0x80, and is rejected.
        if ((b & 0xE0) == 0xC0) {
            delka = 2, nejmensi = 0x80, vysledek = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            delka = 3, nejmensi = 0x800, vysledek = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            delka = 4, nejmensi = 0x10000, vysledek = b & 0x07;
        } else {
            // A continuation byte, or F8 and above, cannot begin a sequence.
            return false;
        }
        // The whole sequence must lie within the line before any of its bytes are read.
        if (m_konec - m_p < delka)
            return false;
        for (int i = 1; i < delka; ++i) {
            const auto n = static_cast<unsigned char>(m_p[i]);
            if ((n & 0xC0) != 0x80)
                return false;
            vysledek = (vysledek << 6) | (n & 0x3F);
        }
        if (vysledek < nejmensi || vysledek > 0x10FFFF ||
            (vysledek >= 0xD800 && vysledek <= 0xDFFF))
            return false;
        m_p += delka;
        return true;
    }

    // This reads the rest of the line as one text, so an empty field gives an empty string.
    bool text(QString& vysledek)
    {
        std::u32string znaky;
        while (!jeKonec()) {
            char32_t z;
            if (!znak(z, false))
                return false;
            znaky.push_back(z);
        }
        vysledek = QString::fromUcs4(znaky.data(), static_cast<qsizetype>(znaky.size()));
        return true;
    }

private:
    bool unik(char32_t& vysledek)
    {
        ++m_p;
        if (!prijmi('u') || !prijmi('{'))
            return false;
        vysledek = 0;
        int cifer = 0;
        while (!jeKonec() && *m_p != '}') {
            const char c = *m_p++;
            int hodnota;
            if (c >= '0' && c <= '9')
                hodnota = c - '0';
            else if (c >= 'A' && c <= 'F')
                hodnota = c - 'A' + 10;
            else if (c >= 'a' && c <= 'f')
                hodnota = c - 'a' + 10;
            else
                return false;
            // At most six hex digits are accepted, which is enough for 10FFFF and keeps the value
            // from overflowing.
            if (++cifer > 6)
                return false;
            vysledek = vysledek * 16 + static_cast<char32_t>(hodnota);
        }
        return cifer > 0 && prijmi('}') && vysledek <= 0x10FFFF &&
               !(vysledek >= 0xD800 && vysledek <= 0xDFFF);
    }

    const char* m_p;
    const char* m_konec;
};

// The time must be exactly YYYY-MM-DDThh:mm:ss±hh:mm, the form pridejCas writes.
bool ctiCas(std::string_view pole, std::int64_t& okamzik, std::int32_t& posun)
{
    Ctenar c(pole);
    int rok, mesic, den, hodina, minuta, sekunda, posunH, posunM;
    if (!c.pevneCislo(4, rok) || !c.prijmi('-') || !c.pevneCislo(2, mesic) || !c.prijmi('-') ||
        !c.pevneCislo(2, den) || !c.prijmi('T') || !c.pevneCislo(2, hodina) || !c.prijmi(':') ||
        !c.pevneCislo(2, minuta) || !c.prijmi(':') || !c.pevneCislo(2, sekunda))
        return false;
    // The sign is peeked before it is consumed, because prijmi only reports a match.
    const char znamenko = c.dalsi();
    if ((!c.prijmi('+') && !c.prijmi('-')) || !c.pevneCislo(2, posunH) || !c.prijmi(':') ||
        !c.pevneCislo(2, posunM) || !c.jeKonec())
        return false;
    // The date is checked against the real calendar: 29 February passes only in a leap year, and a
    // leap second (60) is rejected.
    if (mesic < 1 || mesic > 12 || den < 1 || den > dnuVMesici(rok, mesic) || hodina > 23 ||
        minuta > 59 || sekunda > 59 || posunH > 18 || posunM > 59)
        return false;
    posun = (posunH * 3600 + posunM * 60) * (znamenko == '-' ? -1 : 1);
    // The moment is the local time less the offset; e.g. 2026-12-17T08:04:00+01:00 is 07:04 UTC.
    okamzik =
        dnyOdEpochy({rok, mesic, den}) * 86400 + hodina * 3600 + minuta * 60 + sekunda - posun;
    return true;
}

// The whole field must be the number, with nothing after it and nothing below `nejmene`.
bool ctiCislo(std::string_view pole, std::int32_t& vysledek, std::int32_t nejmene)
{
    Ctenar c(pole);
    return c.cislo(vysledek) && c.jeKonec() && vysledek >= nejmene;
}

// This reads the confusions "x=3,y=1". An empty typed character before '=' leaves napsany at its
// default, which is the form radek writes for ZadnaKlavesa.
bool ctiZameny(Ctenar& c, ZnakZaznamu& znak)
{
    std::int64_t soucet = 0;
    do {
        Zamena z;
        if (c.dalsi() != '=' && !c.znak(z.napsany, true))
            return false;
        if (!c.prijmi('=') || !c.cislo(z.pocet) || z.pocet < 1)
            return false;
        // A typed character listed twice makes the line invalid.
        const bool opakovany = std::any_of(znak.zameny.begin(), znak.zameny.end(),
                                           [&](const Zamena& j) { return j.napsany == z.napsany; });
        if (opakovany)
            return false;
        soucet += z.pocet;
        znak.zameny.push_back(z);
    } while (c.prijmi(','));
    // The confusions must add up to the character's errors; e.g. 4 errors with "s=3,d=1" pass.
    return soucet == znak.chyby;
}

// Into `znaky`, reusing the elements already there: read line after line into the same
// record, a history allocates next to nothing for its characters.
bool ctiZnaky(std::string_view pole, std::vector<ZnakZaznamu>& znaky)
{
    Ctenar c(pole);
    // Each entry has the form char:occurrences:errors[:confusions], and entries are separated by
    // exactly one space.
    std::size_t n = 0;
    while (!c.jeKonec()) {
        if (n > 0 && !c.prijmi(' '))
            return false;
        if (n == znaky.size())
            znaky.emplace_back();
        ZnakZaznamu& z = znaky[n++];
        // Confusions that remain from the previous record in this reused element are cleared
        // first.
        z.zameny.clear();
        // ZadnaKlavesa is never a counted character, and negative counts are rejected.
        if (!c.znak(z.znak, true) || z.znak == ZadnaKlavesa || !c.prijmi(':') ||
            !c.cislo(z.vyskyty) || z.vyskyty < 0 || !c.prijmi(':') || !c.cislo(z.chyby) ||
            z.chyby < 0)
            return false;
        // The confusion list must be present exactly when the errors are non-zero.
        if (c.prijmi(':')) {
            if (z.chyby == 0 || !ctiZameny(c, z))
                return false;
        } else if (z.chyby != 0) {
            return false;
        }
        // An entry must be followed by a space or by the end of the field.
        if (c.dalsi() != ' ' && !c.jeKonec())
            return false;
    }
    // Elements left over from a longer earlier record are dropped.
    znaky.resize(n);
    const auto podleZnaku = [](const ZnakZaznamu& a, const ZnakZaznamu& b) {
        return a.znak < b.znak;
    };
    // Written sorted; only a line put together by hand needs the sort.
    if (!std::is_sorted(znaky.begin(), znaky.end(), podleZnaku))
        std::sort(znaky.begin(), znaky.end(), podleZnaku);
    // A character listed twice makes the field invalid.
    return std::adjacent_find(znaky.begin(), znaky.end(), [](const auto& a, const auto& b) {
               return a.znak == b.znak;
           }) == znaky.end();
}

// The whole field must equal one of the names; a prefix or any case difference fails.
template <typename E, std::size_t N>
bool ctiVyctem(std::string_view pole, E& vysledek, const std::pair<const char*, E> (&hodnoty)[N])
{
    for (const auto& [nazev, hodnota] : hodnoty) {
        if (pole == nazev) {
            vysledek = hodnota;
            return true;
        }
    }
    return false;
}

// A line that begins as a record does, "H", a version and a TAB: one of a later version,
// or one of this version that a crash tore (the next record then begins on a line of its
// own). Neither is damage.
bool zacinaJakoZaznam(QByteArrayView radek)
{
    // The digits after "H" are counted.
    qsizetype i = 1;
    while (i < radek.size() && radek[i] >= '0' && radek[i] <= '9')
        ++i;
    // "H" alone, or a version not followed by a TAB, does not count as a record.
    return radek.startsWith('H') && i > 1 && i < radek.size() && radek[i] == Oddelovac;
}

// Every field of `z` from the line; false, with `z` left half read, when the line is not
// exactly the format.
bool ctiRadek(std::string_view zbytek, Zaznam& z)
{
    // A CR before the LF is tolerated, so that lines ended by CR LF still read.
    if (!zbytek.empty() && zbytek.back() == '\r')
        zbytek.remove_suffix(1);
    constexpr std::size_t PocetPoli = 14;
    std::string_view pole[PocetPoli];
    std::size_t n = 0;
    for (;;) {
        const std::size_t tab = zbytek.find(Oddelovac);
        // A fifteenth field stops the split at once, so a line of many TABs is not cut up any
        // further.
        if (n == PocetPoli)
            return false;
        pole[n++] = zbytek.substr(0, tab);
        if (tab == std::string_view::npos)
            break;
        zbytek.remove_prefix(tab + 1);
    }
    // Only "H1" lines are read here. A later version fails, and zacinaJakoZaznam keeps it out of
    // the skipped count.
    if (n != PocetPoli || pole[0] != "H1")
        return false;

    constexpr std::pair<const char*, Druh> Druhy[] = {
        {"kurz", Druh::Kurz},         {"test", Druh::Test},     {"procviceni", Druh::Procviceni},
        {"zkouska", Druh::Zkouska}, {"zmena", Druh::ZmenaCviceni}};
    constexpr std::pair<const char*, Verdikt> Verdikty[] = {{"splneno", Verdikt::Splneno},
                                                            {"nesplneno", Verdikt::Nesplneno},
                                                            {"opakovano", Verdikt::Opakovano},
                                                            {"ukonceno", Verdikt::Ukonceno}};
    // INT32_MIN as the lower bound accepts every value.
    constexpr std::int32_t Cokoli = std::numeric_limits<std::int32_t>::min();
    std::int32_t typ = 0;
    // The type is read into an int32 and checked to be 0..5 before it is narrowed.
    if (!ctiCas(pole[1], z.okamzik, z.posunUtc) || !ctiVyctem(pole[2], z.druh, Druhy) ||
        !ctiCislo(pole[4], typ, 0) || typ > 5 || !ctiCislo(pole[5], z.sekundy, 0) ||
        !ctiCislo(pole[6], z.uhozy, 0) || !ctiCislo(pole[7], z.chyby, 0) ||
        !ctiCislo(pole[8], z.uhozuZaChybu, 0) || !ctiCislo(pole[9], z.cistaRychlost, Cokoli) ||
        !ctiCislo(pole[10], z.hrubaRychlost, Cokoli) || !ctiCislo(pole[11], z.pozadavek, Cokoli) ||
        !ctiVyctem(pole[12], z.verdikt, Verdikty) || !ctiZnaky(pole[13], z.znaky))
        return false;
    z.typ = static_cast<std::uint8_t>(typ);
    // The meaning of the third field depends on the kind, as it did when written.
    if (nesePoradoveCislo(z.druh)) {
        z.zdroj.clear();
        return ctiCislo(pole[3], z.cisloCviceni, Cokoli);
    }
    z.cisloCviceni = 0;
    // The source text takes the whole field.
    Ctenar c(pole[3]);
    return c.text(z.zdroj);
}

} // namespace

QByteArray radek(const Zaznam& z)
{
    QByteArray r;
    // This reserves a rough estimate of the line's length to spare reallocations.
    r.reserve(160 + static_cast<qsizetype>(z.znaky.size()) * 10);
    r.append('H');
    pridejCislo(r, VerzeFormatu);
    r.append(Oddelovac);
    pridejCas(r, z.okamzik, z.posunUtc);
    r.append(Oddelovac);
    r.append(nazevDruhu(z.druh));
    r.append(Oddelovac);
    if (nesePoradoveCislo(z.druh))
        pridejCislo(r, z.cisloCviceni);
    else
        pridejText(r, z.zdroj);
    // These are the eight numeric fields, in the order ctiRadek reads them as fields 4 to 11.
    for (std::int64_t cislo :
         {std::int64_t{z.typ}, std::int64_t{z.sekundy}, std::int64_t{z.uhozy},
          std::int64_t{z.chyby}, std::int64_t{z.uhozuZaChybu}, std::int64_t{z.cistaRychlost},
          std::int64_t{z.hrubaRychlost}, std::int64_t{z.pozadavek}}) {
        r.append(Oddelovac);
        pridejCislo(r, cislo);
    }
    r.append(Oddelovac);
    r.append(nazevVerdiktu(z.verdikt));
    r.append(Oddelovac);
    bool prvni = true;
    for (const ZnakZaznamu& znak : z.znaky) {
        if (!prvni)
            r.append(' ');
        prvni = false;
        pridejZnak(r, znak.znak, true);
        r.append(':');
        pridejCislo(r, znak.vyskyty);
        r.append(':');
        pridejCislo(r, znak.chyby);
        // The first confusion follows a colon, and each later one follows a comma.
        char oddelovac = ':';
        for (const Zamena& zamena : znak.zameny) {
            r.append(oddelovac);
            oddelovac = ',';
            if (zamena.napsany != ZadnaKlavesa)
                pridejZnak(r, zamena.napsany, true);
            r.append('=');
            pridejCislo(r, zamena.pocet);
        }
    }
    // The LF ends the record; CteniZaznamu splits the input on it.
    r.append('\n');
    return r;
}

std::optional<Zaznam> ctiRadek(QByteArrayView radek)
{
    Zaznam z;
    // A fresh record is used each time, so nothing half read leaks out when the read fails.
    if (!ctiRadek(std::string_view(radek.data(), static_cast<std::size_t>(radek.size())), z))
        return std::nullopt;
    return z;
}

// Only the last `seZnakyPoslednich` records keep their characters.
CteniZaznamu::CteniZaznamu(std::size_t seZnakyPoslednich) : m_seZnaky(seZnakyPoslednich) {}

void CteniZaznamu::pridej(QByteArrayView kus)
{
    while (!kus.isEmpty()) {
        const qsizetype lf = kus.indexOf('\n');
        // The fast path applies only at the start of a line with nothing pending and no overlong
        // line in progress.
        if (lf == 0 && m_zacatekRadku.isEmpty() && !m_radekPrilisDlouhy) {
            // A run of empty lines, as a planted file may hold millions of, in one step.
            qsizetype prazdnych = 1;
            while (prazdnych < kus.size() && kus[prazdnych] == '\n')
                ++prazdnych;
            m_vynechano += static_cast<std::size_t>(prazdnych);
            kus = kus.sliced(prazdnych);
            continue;
        }
        const QByteArrayView cast = lf < 0 ? kus : kus.first(lf);
        // A line longer than NejdelsiRadek is dropped. Its buffered start is freed, and the rest
        // is ignored until its LF arrives.
        if (!m_radekPrilisDlouhy && m_zacatekRadku.size() + cast.size() > NejdelsiRadek) {
            m_radekPrilisDlouhy = true;
            m_zacatekRadku = QByteArray(); // its memory goes, too
        }
        if (lf < 0) {
            // The piece ended without an LF, so the line's start is kept for the next call.
            if (!m_radekPrilisDlouhy)
                m_zacatekRadku.append(cast);
            return;
        }
        if (m_radekPrilisDlouhy) {
            // An overlong line is counted once, when its LF arrives.
            ++m_vynechano;
        } else if (m_zacatekRadku.isEmpty()) {
            // A line lying whole in the piece is read in place without copying; a line split
            // across pieces is first joined in the buffer.
            radek(cast); // most lines lie whole within a piece and are read in place
        } else {
            m_zacatekRadku.append(cast);
            radek(m_zacatekRadku);
            m_zacatekRadku.clear();
        }
        // The next line starts fresh after each LF.
        m_radekPrilisDlouhy = false;
        kus = kus.sliced(lf + 1);
    }
}

void CteniZaznamu::radek(QByteArrayView radek)
{
    // Every line is read into this one record; what it kept goes with it into the list.
    if (!ctiRadek(std::string_view(radek.data(), static_cast<std::size_t>(radek.size())),
                  m_cteny)) {
        // Lines of a later version and lines torn by a crash are not counted as skipped.
        if (!zacinaJakoZaznam(radek))
            ++m_vynechano;
        return;
    }
    m_zaznamy.push_back(std::move(m_cteny));
    // Characters only for the last ones: the one that just left that group gives its up,
    // and the next line is read into their memory.
    if (m_zaznamy.size() > m_seZnaky)
        m_cteny.znaky = std::exchange(m_zaznamy[m_zaznamy.size() - 1 - m_seZnaky].znaky, {});
}

// Because this is callable only on an rvalue, the reader is spent once its list has been taken.
std::vector<Zaznam> CteniZaznamu::zaznamy() &&
{
    return std::move(m_zaznamy);
}

// The whole content is fed in as a single piece.
std::vector<Zaznam> ctiZaznamy(QByteArrayView obsah, std::size_t seZnakyPoslednich)
{
    CteniZaznamu cteni(seZnakyPoslednich);
    cteni.pridej(obsah);
    return std::move(cteni).zaznamy();
}

} // namespace historie
