#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

// A profile in the INI dialect of the Windows profile functions, kept as the bytes of
// its lines so that writing one key leaves every other line exactly as it was.
//   - section and key names compare without regard to case, blanks around them and
//     around values are dropped, a value reads up to 2047 characters;
//   - a written key replaces its line in place, or is added after the last line of its
//     section, or comes with a new section at the end of the file;
//   - Windows-1250 text, new lines end in CR LF.
class IniSoubor {
public:
    static constexpr int NejdelsiHodnota = 2047;

    IniSoubor() = default;
    explicit IniSoubor(const QByteArray& obsah);

    QByteArray obsah() const;

    QByteArray ctiText(const QByteArray& sekce, const QByteArray& klic,
                       const QByteArray& vychozi) const;
    std::int32_t ctiCislo(const QByteArray& sekce, const QByteArray& klic,
                          std::int32_t vychozi) const;

    void zapisText(const QByteArray& sekce, const QByteArray& klic, const QByteArray& hodnota);
    void zapisCislo(const QByteArray& sekce, const QByteArray& klic, std::int32_t hodnota);

    // A missing or unreadable file reads as an empty profile: every key gets its default.
    static IniSoubor nacti(const QString& cesta);

    // Replaces the file as a whole through a temporary file in the same folder, so a
    // crash or a full disk never leaves half a profile. A read-only file or folder is
    // refused even for the superuser, as on the system the format comes from.
    // Throws ChybaSouboru.
    void uloz(const QString& cesta) const;

private:
    struct Radek {
        QByteArray text;
        QByteArray konec; // "\r\n", "\n" or empty for a last line without one
    };

    int najdiSekci(const QByteArray& sekce) const;
    int konecSekce(int zahlavi) const;
    int najdiKlic(int zahlavi, const QByteArray& klic) const;

    std::vector<Radek> m_radky;
};

// Reads an integer value the way the profile functions do: "0x"/"0X" (followed by
// something) or "$" introduce up to eight hexadecimal digits taken as a 32-bit pattern,
// anything else is a signed decimal within 32 bits; all else gives no value.
bool ctiCeleCislo(const QByteArray& text, std::int32_t& vysledek);

// Convenience for the profile operations: read a file, change it, write it back.
template <typename Zmena>
void zmenIniSoubor(const QString& cesta, Zmena zmena)
{
    IniSoubor soubor = IniSoubor::nacti(cesta);
    zmena(soubor);
    soubor.uloz(cesta);
}
