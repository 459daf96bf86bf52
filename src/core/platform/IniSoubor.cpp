// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform/IniSoubor.h"

#include "core/platform/ChybaSouboru.h"
#include "core/platform/Cp1250.h"

#include "core/platform/Soubory.h"

#include <algorithm>
#include <array>

namespace {

bool jeMezera(char c)
{
    return c == ' ' || c == '\t';
}

QByteArrayView oriznuty(QByteArrayView text)
{
    while (!text.isEmpty() && jeMezera(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && jeMezera(text.back()))
        text.chop(1);
    return text;
}

// Names compare as their characters do without regard to case. Every byte is one
// character folded on its own, which is what comparing the decoded texts does.
bool stejnaJmena(QByteArrayView a, QByteArrayView b)
{
    static const auto Slozene = [] {
        std::array<char16_t, 256> tabulka{};
        for (int i = 0; i < 256; ++i)
            tabulka[i] = cp1250::znak(static_cast<unsigned char>(i)).toCaseFolded().unicode();
        return tabulka;
    }();
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (Slozene[static_cast<unsigned char>(a[i])] != Slozene[static_cast<unsigned char>(b[i])])
            return false;
    return true;
}

// One line of the file: its text, and where the next one begins.
struct Radek {
    qsizetype zacatek;
    qsizetype konecTextu; // before "\r\n" or "\n"
    qsizetype konec;      // after them; equal to konecTextu for a last line without one
};

Radek radekOd(const QByteArray& obsah, qsizetype zacatek)
{
    const qsizetype lf = obsah.indexOf('\n', zacatek);
    if (lf < 0)
        return {zacatek, obsah.size(), obsah.size()};
    const bool crlf = lf > zacatek && obsah[lf - 1] == '\r';
    return {zacatek, crlf ? lf - 1 : lf, lf + 1};
}

QByteArrayView textRadku(const QByteArray& obsah, const Radek& r)
{
    return QByteArrayView(obsah).sliced(r.zacatek, r.konecTextu - r.zacatek);
}

// The start of the next line at or after `zacatek` that is not blank (only spaces and
// tabs before its line end). Blank lines carry nothing a lookup wants, and skipping them
// byte by byte keeps a file of millions of them cheap to search again and again.
qsizetype dalsiNeprazdny(const QByteArray& obsah, qsizetype zacatek)
{
    const qsizetype konec = obsah.size();
    qsizetype i = zacatek;
    for (;;) {
        while (i < konec && jeMezera(obsah[i]))
            ++i;
        if (i < konec && obsah[i] == '\n') {
            zacatek = ++i;
        } else if (i + 1 < konec && obsah[i] == '\r' && obsah[i + 1] == '\n') {
            i += 2;
            zacatek = i;
        } else {
            return i == konec ? konec : zacatek;
        }
    }
}

// The section name of a "[name]" line, or nothing.
bool jmenoSekce(QByteArrayView radek, QByteArrayView& jmeno)
{
    const QByteArrayView t = oriznuty(radek);
    if (!t.startsWith('['))
        return false;
    const qsizetype zavorka = t.indexOf(']');
    jmeno = oriznuty(t.sliced(1, (zavorka < 0 ? t.size() : zavorka) - 1));
    return true;
}

// Key and value of a "key=value" line, or nothing.
bool klicAHodnota(QByteArrayView radek, QByteArrayView& klic, QByteArrayView& hodnota)
{
    const qsizetype rovnitko = radek.indexOf('=');
    if (rovnitko < 0)
        return false;
    klic = oriznuty(radek.first(rovnitko));
    hodnota = oriznuty(radek.sliced(rovnitko + 1));
    return true;
}

// Where a section's lines stand: its header, the last line in it that is not blank, and
// the line of the key asked for.
struct MistoKlice {
    bool sekceNalezena = false;
    Radek posledniNeprazdny{}; // the header when the section holds only blank lines
    bool klicNalezen = false;
    Radek klic{};
};

MistoKlice najdi(const QByteArray& obsah, QByteArrayView sekce, QByteArrayView klic)
{
    MistoKlice misto;
    QByteArrayView jmeno;
    qsizetype pozice = 0;
    while ((pozice = dalsiNeprazdny(obsah, pozice)) < obsah.size() && !misto.sekceNalezena) {
        const Radek r = radekOd(obsah, pozice);
        if (jmenoSekce(textRadku(obsah, r), jmeno) && stejnaJmena(jmeno, sekce)) {
            misto.sekceNalezena = true;
            misto.posledniNeprazdny = r;
        }
        pozice = r.konec;
    }
    while ((pozice = dalsiNeprazdny(obsah, pozice)) < obsah.size()) {
        const Radek r = radekOd(obsah, pozice);
        const QByteArrayView text = textRadku(obsah, r);
        if (jmenoSekce(text, jmeno))
            break;
        QByteArrayView k, hodnota;
        if (klicAHodnota(text, k, hodnota) && stejnaJmena(k, klic)) {
            misto.klicNalezen = true;
            misto.klic = r;
            return misto;
        }
        misto.posledniNeprazdny = r;
        pozice = r.konec;
    }
    return misto;
}

int hodnotaCislice(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool ctiSestnactkove(QByteArrayView cislice, std::int32_t& vysledek)
{
    if (cislice.isEmpty() || cislice.size() > 8)
        return false;
    std::uint32_t hodnota = 0;
    for (char c : cislice) {
        const int h = hodnotaCislice(c);
        if (h < 0)
            return false;
        hodnota = hodnota * 16 + static_cast<std::uint32_t>(h);
    }
    vysledek = static_cast<std::int32_t>(hodnota);
    return true;
}

bool ctiDesitkove(QByteArrayView text, std::int32_t& vysledek)
{
    bool zaporne = false;
    if (!text.isEmpty() && (text[0] == '-' || text[0] == '+')) {
        zaporne = text[0] == '-';
        text = text.sliced(1);
    }
    if (text.isEmpty())
        return false;
    std::int64_t hodnota = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        hodnota = hodnota * 10 + (c - '0');
        if (hodnota > std::int64_t{1} << 31)
            return false;
    }
    if (zaporne)
        hodnota = -hodnota;
    if (hodnota > INT32_MAX || hodnota < INT32_MIN)
        return false;
    vysledek = static_cast<std::int32_t>(hodnota);
    return true;
}

} // namespace

bool ctiCeleCislo(QByteArrayView text, std::int32_t& vysledek)
{
    if (text.size() > 2 && (text.startsWith("0x") || text.startsWith("0X")))
        return ctiSestnactkove(text.sliced(2), vysledek);
    if (text.startsWith('$'))
        return ctiSestnactkove(text.sliced(1), vysledek);
    return ctiDesitkove(text, vysledek);
}

QByteArray IniSoubor::ctiText(QByteArrayView sekce, QByteArrayView klic,
                              const QByteArray& vychozi) const
{
    const MistoKlice misto = najdi(m_obsah, sekce, klic);
    if (!misto.klicNalezen)
        return vychozi;
    QByteArrayView k, hodnota;
    klicAHodnota(textRadku(m_obsah, misto.klic), k, hodnota);
    return hodnota.first(std::min<qsizetype>(hodnota.size(), NejdelsiHodnota)).toByteArray();
}

std::int32_t IniSoubor::ctiCislo(QByteArrayView sekce, QByteArrayView klic,
                                 std::int32_t vychozi) const
{
    std::int32_t hodnota = vychozi;
    return ctiCeleCislo(ctiText(sekce, klic, {}), hodnota) ? hodnota : vychozi;
}

void IniSoubor::zapisText(QByteArrayView sekce, QByteArrayView klic, QByteArrayView hodnota)
{
    const QByteArray novyRadek = klic.toByteArray() + '=' + hodnota.toByteArray() + "\r\n";
    // A last line without its line end must get one before anything follows it.
    auto ukonciPosledni = [this] {
        if (!m_obsah.isEmpty() && !m_obsah.endsWith('\n'))
            m_obsah += "\r\n";
    };

    const MistoKlice misto = najdi(m_obsah, sekce, klic);
    if (!misto.sekceNalezena) {
        ukonciPosledni();
        m_obsah += '[' + sekce.toByteArray() + "]\r\n" + novyRadek;
        return;
    }
    if (misto.klicNalezen) {
        // Only the value is replaced; the key keeps its spelling in the file.
        QByteArrayView staryKlic, staraHodnota;
        klicAHodnota(textRadku(m_obsah, misto.klic), staryKlic, staraHodnota);
        const QByteArray radek = staryKlic.toByteArray() + '=' + hodnota.toByteArray();
        m_obsah.replace(misto.klic.zacatek, misto.klic.konecTextu - misto.klic.zacatek, radek);
        return;
    }
    // After the last non-blank line of the section, so blank lines before the next
    // section stay where they are.
    const Radek& po = misto.posledniNeprazdny;
    if (po.konec == po.konecTextu) {
        ukonciPosledni();
        m_obsah += novyRadek;
    } else {
        m_obsah.insert(po.konec, novyRadek);
    }
}

void IniSoubor::zapisCislo(QByteArrayView sekce, QByteArrayView klic, std::int32_t hodnota)
{
    zapisText(sekce, klic, QByteArray::number(hodnota));
}

IniSoubor IniSoubor::nacti(const QString& cesta)
{
    try {
        return IniSoubor(soubory::nactiCely(cesta, soubory::Odkaz::Odmitnout));
    } catch (const ChybaSouboru&) {
        return {};
    }
}

IniSoubor IniSoubor::nactiKeZmene(const QString& cesta)
{
    return IniSoubor(
        soubory::nactiExistujici(cesta, soubory::Odkaz::Odmitnout).value_or(QByteArray()));
}

void IniSoubor::uloz(const QString& cesta) const
{
    soubory::zapisAtomicky(cesta, m_obsah);
}
