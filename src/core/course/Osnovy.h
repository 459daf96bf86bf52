// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class QIODevice;

// The course file "Osnovy.dat": a count of exercises, a table of record lengths, then the
// records back to back. Every integer is 32-bit little-endian. A record is a type byte,
// the parameters its type carries, and the rest is the exercise's Windows-1250 text.
//
// The file is trusted for its values but never for its size: a read that would go past
// its end throws ChybaSouboru and allocates nothing of the size the file claims.
namespace osnovy {

inline const QString NazevSouboru = QStringLiteral("Osnovy.dat");

// Exercise types (the record's type byte); 6 and above are no exercise.
enum TypCviceni : std::uint8_t {
    InformacniStranka = 0,
    DrilZnaku = 1,
    Opis = 2,
    OpisSLimitem = 3,
    OpisNaRychlost = 4,
    OpakovanyOpisNaRychlost = 5,
};

bool jeOpis(std::uint8_t typ);        // 2 to 5: run in the copy window
bool maCasovyLimit(std::uint8_t typ); // 3 and 5
bool maPenalizaci(std::uint8_t typ);  // 4 and 5
int pocetParametru(std::uint8_t typ); // 32-bit fields between the type byte and the text

struct Cviceni {
    std::uint8_t TypCviceni = InformacniStranka;
    // Fields a type does not carry stay 0.
    std::uint32_t CasovyLimit = 0;
    std::uint32_t Kriterium = 0;
    std::uint32_t UhozuZaChybu = 0;
    QByteArray TextCviceni;

    bool operator==(const Cviceni&) const = default;
};

// The first four bytes of the file.
std::uint32_t ctiPocetCviceni(QIODevice& soubor);

// Exercise number `cislo` (1-based), or nothing when `cislo` lies beyond the course: the
// course is complete. A number below 1 reads the first record, as the file's layout makes
// it. Record offsets are summed in 32 bits, as the format defines them. For a type of 6
// or above only the type byte is read.
std::optional<Cviceni> ctiCviceni(QIODevice& soubor, std::int32_t cislo);

// The bytes of one record of a regular exercise: its type byte, the parameters its type
// carries, its text.
QByteArray zaznamCviceni(const Cviceni& cviceni);

// A whole file around the given records; `zbytek` follows the last record unread.
QByteArray zapisOsnovy(const std::vector<QByteArray>& zaznamy, const QByteArray& zbytek = {});

// A file taken apart into its records, exactly as they lie, and whatever follows them.
struct RozlozeneOsnovy {
    std::vector<QByteArray> zaznamy;
    QByteArray zbytek;
};
// Throws ChybaSouboru when the file ends before its table or its records do.
RozlozeneOsnovy rozlozOsnovy(const QByteArray& soubor);

// The course the program runs (see UmisteniKurzu.h). The two reads open the file, read what they
// need and close it again; they throw ChybaSouboru when it cannot be opened or read through.
bool existujeSoubor();
std::uint32_t nactiPocetCviceni();
std::optional<Cviceni> nactiCviceni(std::int32_t cislo);
// The whole file of the course the program runs; empty when there is none or it cannot
// be read (for what only looks through the course's texts).
QByteArray nactiCelyKurz();

// A record read on its own, when it is a regular exercise: a type from 0 to 5 and room
// for the parameters the type carries. Otherwise nothing.
std::optional<Cviceni> cviceniZeZaznamu(const QByteArray& zaznam);

} // namespace osnovy
