// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>

// A profile in the INI dialect of the Windows profile functions, kept as the file's bytes
// so that writing one key leaves every other byte exactly as it was.
//   - section and key names compare without regard to case, blanks around them and
//     around values are dropped, a value reads up to 2047 characters;
//   - a written key replaces its line in place, or is added after the last line of its
//     section, or comes with a new section at the end of the file;
//   - Windows-1250 text, new lines end in CR LF.
// Every lookup walks the bytes once without copying them, so a profile of megabytes of
// hostile lines loads and answers in time and memory proportional to its size.
class IniSoubor {
public:
    static constexpr int NejdelsiHodnota = 2047;

    IniSoubor() = default;
    explicit IniSoubor(const QByteArray& obsah) : m_obsah(obsah) {}

    const QByteArray& obsah() const { return m_obsah; }

    QByteArray ctiText(QByteArrayView sekce, QByteArrayView klic, const QByteArray& vychozi) const;
    std::int32_t ctiCislo(QByteArrayView sekce, QByteArrayView klic, std::int32_t vychozi) const;

    void zapisText(QByteArrayView sekce, QByteArrayView klic, QByteArrayView hodnota);
    void zapisCislo(QByteArrayView sekce, QByteArrayView klic, std::int32_t hodnota);

    // A missing or unreadable file, and one that is no regular file of its own (a folder,
    // a symbolic link), reads as an empty profile: every key gets its default.
    static IniSoubor nacti(const QString& cesta);
    // For a change: only a missing file reads as empty. A file that is there but cannot
    // be read throws ChybaSouboru, so that writing never replaces what was not read.
    static IniSoubor nactiKeZmene(const QString& cesta);

    // Replaces the file as a whole, or leaves it as it was (soubory::zapisAtomicky).
    // Throws ChybaSouboru.
    void uloz(const QString& cesta) const;

private:
    QByteArray m_obsah;
};

// Reads an integer value the way the profile functions do: "0x"/"0X" (followed by
// something) or "$" introduce up to eight hexadecimal digits taken as a 32-bit pattern,
// anything else is a signed decimal within 32 bits; all else gives no value.
bool ctiCeleCislo(QByteArrayView text, std::int32_t& vysledek);

// Convenience for the profile operations: read a file, change it, write it back.
template <typename Zmena> void zmenIniSoubor(const QString& cesta, Zmena zmena)
{
    IniSoubor soubor = IniSoubor::nactiKeZmene(cesta);
    zmena(soubor);
    soubor.uloz(cesta);
}
