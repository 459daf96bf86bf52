// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/course/Osnovy.h"

#include "core/course/UmisteniKurzu.h"
#include "core/platform/ChybaSouboru.h"
#include "core/platform/Soubory.h"

#include <QBuffer>
#include <QFileInfo>
#include <QIODevice>
#include <QtEndian>

#include <algorithm>

namespace osnovy {
namespace {

// Every integer in the file takes these four bytes, so table entries and parameter fields are all
// measured in steps of this size.
constexpr qint64 VelikostCisla = 4;

// Reads a course file at given offsets, never past its end. `co` names what is being
// read, for the message of a file that ends too early.
class CteniOsnov {
public:
    // The size is taken once, and every read is checked against it before seeking. A length
    // claimed by the file that exceeds the real size therefore throws before any buffer of that
    // length is allocated.
    explicit CteniOsnov(QIODevice& soubor) : m_soubor(soubor), m_velikost(soubor.size()) {}

    QByteArray bajty(qint64 pozice, qint64 pocet, const QString& co)
    {
        if (pocet <= 0)
            return {};
        // The check is written as `pocet > m_velikost - pozice` rather than `pozice + pocet >
        // m_velikost`, so a huge claimed count cannot overflow the sum. For example, with size 10,
        // pozice 8 and pocet 4, 4 > 2 throws with a message naming bytes 8 to 11.
        if (pozice > m_velikost || pocet > m_velikost - pozice)
            throw ChybaSouboru(QStringLiteral("Soubor %1 končí předčasně: %2 má ležet na bajtech "
                                              "%3 až %4, soubor má jen %5 bajtů.")
                                   .arg(NazevSouboru, co)
                                   .arg(pozice)
                                   .arg(pozice + pocet - 1)
                                   .arg(m_velikost));
        QByteArray data;
        // A failed seek and a short read both end in the same exception, carrying the device's own
        // error text.
        if (!m_soubor.seek(pozice) || (data = m_soubor.read(pocet)).size() != pocet)
            throw ChybaSouboru(QStringLiteral("Soubor %1 nelze přečíst: %2")
                                   .arg(NazevSouboru, m_soubor.errorString()));
        return data;
    }

    std::uint32_t cislo(qint64 pozice, const QString& co)
    {
        // bajty() has already thrown if fewer than four bytes remain, so the decode always has
        // four bytes to read.
        return qFromLittleEndian<std::uint32_t>(bajty(pozice, VelikostCisla, co).constData());
    }

private:
    QIODevice& m_soubor;
    qint64 m_velikost;
};

// This does no bounds check of its own. Callers must already know that `data` holds four bytes at
// `pozice`: ctiCviceni() reads the table through bajty(), and rozlozOsnovy() checks that the whole
// table fits first.
std::uint32_t cisloNa(const QByteArray& data, qint64 pozice)
{
    return qFromLittleEndian<std::uint32_t>(data.constData() + pozice);
}

void pripojCislo(QByteArray& cil, std::uint32_t cislo)
{
    char bajty[VelikostCisla];
    qToLittleEndian(cislo, bajty);
    cil.append(bajty, VelikostCisla);
}

// The parameter fields of a type, in the order they stand in a record.
std::vector<std::uint32_t Cviceni::*> poleParametru(std::uint8_t typ)
{
    // Types 0, 1 and 6 and above give an empty list. Type 2 gives only Kriterium, and type 5 gives
    // CasovyLimit, Kriterium and UhozuZaChybu. Reading and writing both walk this list, so they
    // agree on the field order.
    std::vector<std::uint32_t Cviceni::*> pole;
    if (!jeOpis(typ))
        return pole;
    if (maCasovyLimit(typ))
        pole.push_back(&Cviceni::CasovyLimit);
    pole.push_back(&Cviceni::Kriterium);
    if (maPenalizaci(typ))
        pole.push_back(&Cviceni::UhozuZaChybu);
    return pole;
}

// The record at `pozice`: its type byte; for an exercise type also the parameters, read
// whatever the record's length says, and the text, empty when the length leaves none.
Cviceni ctiZaznam(CteniOsnov& cteni, qint64 pozice, qint64 delkaZaznamu, const QString& co)
{
    Cviceni cviceni;
    // bajty() throws when the record starts at or past the end, so at(0) always has a byte.
    cviceni.TypCviceni = static_cast<std::uint8_t>(cteni.bajty(pozice, 1, co).at(0));
    // For an unknown type the parameters stay 0 and the text stays empty.
    if (cviceni.TypCviceni > OpakovanyOpisNaRychlost)
        return cviceni;
    qint64 ctene = pozice + 1;
    for (std::uint32_t Cviceni::*pole : poleParametru(cviceni.TypCviceni)) {
        cviceni.*pole = cteni.cislo(ctene, co);
        ctene += VelikostCisla;
    }
    // The text length is the record length minus the type byte and the parameters. For example, a
    // type 3 record of length 13 gives 13 - (1 + 8) = 4 bytes. A record shorter than its header
    // gives a count of 0 or less, and bajty() returns empty for it.
    cviceni.TextCviceni = cteni.bajty(ctene, delkaZaznamu - (ctene - pozice), co);
    return cviceni;
}

} // namespace

bool jeOpis(std::uint8_t typ)
{
    return typ >= Opis && typ <= OpakovanyOpisNaRychlost;
}

bool maCasovyLimit(std::uint8_t typ)
{
    return typ == OpisSLimitem || typ == OpakovanyOpisNaRychlost;
}

bool maPenalizaci(std::uint8_t typ)
{
    return typ == OpisNaRychlost || typ == OpakovanyOpisNaRychlost;
}

int pocetParametru(std::uint8_t typ)
{
    // This counts the same list the record layout uses, so cviceniZeZaznamu() checks room for
    // exactly the fields ctiZaznam() will read.
    return static_cast<int>(poleParametru(typ).size());
}

std::uint32_t ctiPocetCviceni(QIODevice& soubor)
{
    return CteniOsnov(soubor).cislo(0, QStringLiteral("počet cvičení"));
}

std::optional<Cviceni> ctiCviceni(QIODevice& soubor, std::int32_t cislo)
{
    CteniOsnov cteni(soubor);
    const std::uint32_t pocet = cteni.cislo(0, QStringLiteral("počet cvičení"));
    // Both sides are compared in 64 bits, so a count above the int32 range cannot wrap. `cislo ==
    // pocet` still reads the last exercise.
    if (static_cast<std::int64_t>(cislo) > static_cast<std::int64_t>(pocet))
        return std::nullopt;

    // The lengths of the records before this one, then its own.
    const qint64 predchozich = std::max<qint64>(static_cast<qint64>(cislo) - 1, 0);
    // Only the table entries up to this record are read, starting after the count. For `cislo` 3
    // that is three lengths at bytes 4 to 15; for 1 or below it is just the first length.
    const QByteArray delky = cteni.bajty(VelikostCisla, (predchozich + 1) * VelikostCisla,
                                         QStringLiteral("tabulka délek cvičení"));
    // Records begin after the count and the whole table. With `pocet` 10 the first record lies at
    // 4 + 40 = 44.
    std::uint32_t pozice = 4u + 4u * pocet;
    for (qint64 i = 0; i < predchozich; ++i)
        pozice += cisloNa(delky, i * VelikostCisla);
    // The last entry read is this record's own length.
    const std::uint32_t delkaZaznamu = cisloNa(delky, predchozich * VelikostCisla);

    // The offset and length come from the file unchecked; ctiZaznam() tests each part against the
    // real size.
    return ctiZaznam(cteni, pozice, delkaZaznamu, QStringLiteral("záznam cvičení %1").arg(cislo));
}

namespace {

// The whole file is loaded once, and the reader runs on a read-only buffer over that copy. The
// path is looked up anew on each call, and exceptions from the load or the reader pass through to
// the caller.
template <typename Cteni> auto ctiZeSouboru(Cteni cteni)
{
    QByteArray obsah = soubory::nactiCely(cestaKurzu());
    QBuffer soubor(&obsah);
    soubor.open(QIODevice::ReadOnly);
    return cteni(soubor);
}

} // namespace

bool existujeSoubor()
{
    return !cestaKurzu().isEmpty();
}

std::uint32_t nactiPocetCviceni()
{
    return ctiZeSouboru([](QIODevice& soubor) { return ctiPocetCviceni(soubor); });
}

std::optional<Cviceni> nactiCviceni(std::int32_t cislo)
{
    return ctiZeSouboru([cislo](QIODevice& soubor) { return ctiCviceni(soubor, cislo); });
}

QByteArray nactiCelyKurz()
{
    const QString cesta = cestaKurzu();
    // With no course found this returns empty instead of trying to load an empty path.
    if (cesta.isEmpty())
        return {};
    try {
        return soubory::nactiCely(cesta);
    } catch (const ChybaSouboru&) {
        return {};
    }
}

QByteArray zaznamCviceni(const Cviceni& cviceni)
{
    QByteArray zaznam(1, static_cast<char>(cviceni.TypCviceni));
    for (std::uint32_t Cviceni::*pole : poleParametru(cviceni.TypCviceni))
        pripojCislo(zaznam, cviceni.*pole);
    // The text is appended without a length of its own; its length lives only in the table that
    // zapisOsnovy() writes.
    return zaznam + cviceni.TextCviceni;
}

QByteArray zapisOsnovy(const std::vector<QByteArray>& zaznamy, const QByteArray& zbytek)
{
    QByteArray soubor;
    // The layout is the count, then every record length, then the records, then `zbytek`. This is
    // exactly the order rozlozOsnovy() and ctiCviceni() read back.
    pripojCislo(soubor, static_cast<std::uint32_t>(zaznamy.size()));
    for (const QByteArray& zaznam : zaznamy)
        pripojCislo(soubor, static_cast<std::uint32_t>(zaznam.size()));
    for (const QByteArray& zaznam : zaznamy)
        soubor += zaznam;
    return soubor + zbytek;
}

RozlozeneOsnovy rozlozOsnovy(const QByteArray& soubor)
{
    const qint64 velikost = soubor.size();
    auto konciPredcasne = [&](const QString& co, qint64 potreba) {
        return ChybaSouboru(QStringLiteral("Soubor %1 končí předčasně: %2 potřebuje %3 bajtů, "
                                           "soubor má jen %4.")
                                .arg(NazevSouboru, co)
                                .arg(potreba)
                                .arg(velikost));
    };
    if (velikost < VelikostCisla)
        throw konciPredcasne(QStringLiteral("počet cvičení"), VelikostCisla);
    const std::uint32_t pocet = cisloNa(soubor, 0);
    // The sum is computed in 64 bits, so a count near 2^32 cannot overflow. For example, `pocet` 3
    // puts the records at byte 16.
    qint64 pozice = VelikostCisla + VelikostCisla * static_cast<qint64>(pocet);
    // Checking that the whole table fits before the loop lets cisloNa() read every table entry
    // without its own check. It also bounds `pocet` by the file size before the reserve below.
    if (pozice > velikost)
        throw konciPredcasne(QStringLiteral("tabulka délek cvičení"), pozice);

    RozlozeneOsnovy rozlozene;
    rozlozene.zaznamy.reserve(pocet);
    for (std::uint32_t i = 0; i < pocet; ++i) {
        const qint64 delka = cisloNa(soubor, VelikostCisla * (1 + static_cast<qint64>(i)));
        // This uses the same overflow-free comparison as CteniOsnov::bajty().
        if (delka > velikost - pozice)
            throw konciPredcasne(QStringLiteral("záznam cvičení %1").arg(i + 1), pozice + delka);
        rozlozene.zaznamy.push_back(soubor.mid(pozice, delka));
        pozice += delka;
    }
    // Whatever follows the last record is kept, possibly empty, so zapisOsnovy() can put it back
    // unchanged.
    rozlozene.zbytek = soubor.mid(pozice);
    return rozlozene;
}

std::optional<Cviceni> cviceniZeZaznamu(const QByteArray& zaznam)
{
    if (zaznam.isEmpty())
        return std::nullopt;
    const auto typ = static_cast<std::uint8_t>(zaznam.at(0));
    // Rejecting an empty record, a type of 6 or above, or a record too short for its parameters
    // means ctiZaznam() below never throws on this buffer.
    if (typ > OpakovanyOpisNaRychlost || zaznam.size() < 1 + VelikostCisla * pocetParametru(typ))
        return std::nullopt;
    // QBuffer needs a non-const byte array, so the record is copied.
    QByteArray bajty = zaznam;
    QBuffer soubor(&bajty);
    soubor.open(QIODevice::ReadOnly);
    CteniOsnov cteni(soubor);
    return ctiZaznam(cteni, 0, zaznam.size(), QStringLiteral("záznam cvičení"));
}

} // namespace osnovy
