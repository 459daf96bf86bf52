#include "core/platform/IniSoubor.h"

#include "core/platform/ChybaSouboru.h"
#include "core/platform/Cp1250.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace {

bool jeMezera(char c)
{
    return c == ' ' || c == '\t';
}

QByteArray oriznuty(QByteArrayView text)
{
    qsizetype zacatek = 0;
    qsizetype konec = text.size();
    while (zacatek < konec && jeMezera(text[zacatek]))
        ++zacatek;
    while (konec > zacatek && jeMezera(text[konec - 1]))
        --konec;
    return text.sliced(zacatek, konec - zacatek).toByteArray();
}

bool stejnaJmena(const QByteArray& a, const QByteArray& b)
{
    return cp1250::naUnicode(a).compare(cp1250::naUnicode(b), Qt::CaseInsensitive) == 0;
}

// The section name of a "[name]" line, or nothing.
bool jmenoSekce(const QByteArray& radek, QByteArray& jmeno)
{
    const QByteArray t = oriznuty(radek);
    if (!t.startsWith('['))
        return false;
    const qsizetype zavorka = t.indexOf(']');
    jmeno = oriznuty(QByteArrayView(t).sliced(1, (zavorka < 0 ? t.size() : zavorka) - 1));
    return true;
}

// Key and value of a "key=value" line, or nothing.
bool klicAHodnota(const QByteArray& radek, QByteArray& klic, QByteArray& hodnota)
{
    const qsizetype rovnitko = radek.indexOf('=');
    if (rovnitko < 0)
        return false;
    klic = oriznuty(QByteArrayView(radek).first(rovnitko));
    hodnota = oriznuty(QByteArrayView(radek).sliced(rovnitko + 1));
    return true;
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

bool jenProCteni(const QFileInfo& info)
{
    return !(info.permissions() & QFileDevice::WriteOwner);
}

} // namespace

bool ctiCeleCislo(const QByteArray& text, std::int32_t& vysledek)
{
    if (text.size() > 2 && (text.startsWith("0x") || text.startsWith("0X")))
        return ctiSestnactkove(QByteArrayView(text).sliced(2), vysledek);
    if (text.startsWith('$'))
        return ctiSestnactkove(QByteArrayView(text).sliced(1), vysledek);
    return ctiDesitkove(text, vysledek);
}

IniSoubor::IniSoubor(const QByteArray& obsah)
{
    qsizetype zacatek = 0;
    while (zacatek < obsah.size()) {
        const qsizetype lf = obsah.indexOf('\n', zacatek);
        if (lf < 0) {
            m_radky.push_back({obsah.sliced(zacatek), {}});
            break;
        }
        const bool crlf = lf > zacatek && obsah[lf - 1] == '\r';
        const qsizetype konecTextu = crlf ? lf - 1 : lf;
        m_radky.push_back({obsah.sliced(zacatek, konecTextu - zacatek), crlf ? "\r\n" : "\n"});
        zacatek = lf + 1;
    }
}

QByteArray IniSoubor::obsah() const
{
    QByteArray vysledek;
    for (const Radek& r : m_radky)
        vysledek += r.text + r.konec;
    return vysledek;
}

int IniSoubor::najdiSekci(const QByteArray& sekce) const
{
    QByteArray jmeno;
    for (int i = 0; i < static_cast<int>(m_radky.size()); ++i)
        if (jmenoSekce(m_radky[i].text, jmeno) && stejnaJmena(jmeno, sekce))
            return i;
    return -1;
}

int IniSoubor::konecSekce(int zahlavi) const
{
    QByteArray jmeno;
    int i = zahlavi + 1;
    while (i < static_cast<int>(m_radky.size()) && !jmenoSekce(m_radky[i].text, jmeno))
        ++i;
    return i;
}

int IniSoubor::najdiKlic(int zahlavi, const QByteArray& klic) const
{
    const int konec = konecSekce(zahlavi);
    QByteArray k, hodnota;
    for (int i = zahlavi + 1; i < konec; ++i)
        if (klicAHodnota(m_radky[i].text, k, hodnota) && stejnaJmena(k, klic))
            return i;
    return -1;
}

QByteArray IniSoubor::ctiText(const QByteArray& sekce, const QByteArray& klic,
                              const QByteArray& vychozi) const
{
    const int zahlavi = najdiSekci(sekce);
    if (zahlavi < 0)
        return vychozi;
    const int radek = najdiKlic(zahlavi, klic);
    if (radek < 0)
        return vychozi;
    QByteArray k, hodnota;
    klicAHodnota(m_radky[radek].text, k, hodnota);
    return hodnota.left(NejdelsiHodnota);
}

std::int32_t IniSoubor::ctiCislo(const QByteArray& sekce, const QByteArray& klic,
                                 std::int32_t vychozi) const
{
    std::int32_t hodnota = vychozi;
    return ctiCeleCislo(ctiText(sekce, klic, {}), hodnota) ? hodnota : vychozi;
}

void IniSoubor::zapisText(const QByteArray& sekce, const QByteArray& klic,
                          const QByteArray& hodnota)
{
    const Radek novy{klic + '=' + hodnota, "\r\n"};
    // A last line without its line end must get one before anything follows it.
    auto ukonciPosledni = [this] {
        if (!m_radky.empty() && m_radky.back().konec.isEmpty())
            m_radky.back().konec = "\r\n";
    };

    const int zahlavi = najdiSekci(sekce);
    if (zahlavi < 0) {
        ukonciPosledni();
        m_radky.push_back({'[' + sekce + ']', "\r\n"});
        m_radky.push_back(novy);
        return;
    }
    const int radek = najdiKlic(zahlavi, klic);
    if (radek >= 0) {
        // Only the value is replaced; the key keeps its spelling in the file.
        QByteArray staryKlic, staraHodnota;
        klicAHodnota(m_radky[radek].text, staryKlic, staraHodnota);
        m_radky[radek].text = staryKlic + '=' + hodnota;
        return;
    }
    // After the last non-blank line of the section, so blank lines before the next
    // section stay where they are.
    int vlozit = konecSekce(zahlavi);
    while (vlozit > zahlavi + 1 && oriznuty(m_radky[vlozit - 1].text).isEmpty())
        --vlozit;
    if (vlozit == static_cast<int>(m_radky.size()))
        ukonciPosledni();
    else if (m_radky[vlozit - 1].konec.isEmpty())
        m_radky[vlozit - 1].konec = "\r\n";
    m_radky.insert(m_radky.begin() + vlozit, novy);
}

void IniSoubor::zapisCislo(const QByteArray& sekce, const QByteArray& klic, std::int32_t hodnota)
{
    zapisText(sekce, klic, QByteArray::number(hodnota));
}

IniSoubor IniSoubor::nacti(const QString& cesta)
{
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly))
        return {};
    return IniSoubor(soubor.readAll());
}

void IniSoubor::uloz(const QString& cesta) const
{
    const QString nelze = QStringLiteral("Nelze zapsat soubor");
    const QFileInfo info(cesta);
    const QFileInfo slozka(info.absolutePath());
    if (!slozka.isDir())
        throw ChybaSouboru::zErrno(nelze, cesta, ENOENT);
    if (jenProCteni(slozka) || (info.exists() && jenProCteni(info)))
        throw ChybaSouboru::zErrno(nelze, cesta, EACCES);
    if (info.isDir())
        throw ChybaSouboru::zErrno(nelze, cesta, EISDIR);

    QSaveFile soubor(cesta);
    errno = 0;
    if (!soubor.open(QIODevice::WriteOnly))
        throw ChybaSouboru::zErrno(nelze, cesta, errno ? errno : EINVAL);
    const QByteArray data = obsah();
    if (soubor.write(data) != data.size() || !soubor.commit())
        throw ChybaSouboru::zErrno(nelze, cesta, errno ? errno : ENOSPC);
}
