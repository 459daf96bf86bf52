#include "core/tester/TestovySoubor.h"

#include "core/platform/ChybaSouboru.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace testovySoubor {
namespace {

constexpr qint64 VelikostBloku = 10240;

void pridejCislo(QByteArray& bajty, std::uint16_t cislo)
{
    bajty += static_cast<char>(cislo & 0xFF);
    bajty += static_cast<char>(cislo >> 8);
}

std::uint16_t ctiCislo(QByteArrayView bajty, qsizetype pozice)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bajty[pozice]) |
                                      static_cast<unsigned char>(bajty[pozice + 1]) << 8);
}

// The system's reason for the file operation that just failed.
int duvod(int vychozi)
{
    return errno ? errno : vychozi;
}

} // namespace

QByteArray zapis(const NastaveniTestu& nastaveni, QByteArrayView text)
{
    QByteArray bajty;
    bajty.reserve(DelkaHlavicky + text.size());
    bajty += Znacka;
    pridejCislo(bajty, nastaveni.UhozuNaSplneni);
    pridejCislo(bajty, nastaveni.UhozuZaChybu);
    bajty += text;
    return bajty;
}

std::optional<Test> cti(QByteArrayView bajty)
{
    if (!bajty.startsWith(Znacka) || bajty.size() < DelkaHlavicky)
        return std::nullopt;
    Test test;
    test.nastaveni.UhozuNaSplneni = ctiCislo(bajty, 3);
    test.nastaveni.UhozuZaChybu = ctiCislo(bajty, 5);
    test.text = bajty.sliced(DelkaHlavicky).toByteArray();
    return test;
}

QString zpravaOFormatu(const QString& cesta)
{
    return QStringLiteral("Soubor ") + QFileInfo(cesta).absoluteFilePath() +
           QStringLiteral(" nemá požadovaný formát.");
}

QByteArray nactiSoubor(const QString& cesta)
{
    QFile soubor(cesta);
    if (QFileInfo(cesta).isDir())
        throw ChybaSouboru::zErrno(QStringLiteral("Nelze otevřít soubor"), cesta, EISDIR);
    errno = 0;
    if (!soubor.open(QIODevice::ReadOnly))
        throw ChybaSouboru::zErrno(QStringLiteral("Nelze otevřít soubor"), cesta, duvod(ENOENT));
    QByteArray obsah;
    // The size is only a hint (the file may change meanwhile): the loop reads to the end.
    obsah.reserve(soubor.size());
    char blok[VelikostBloku];
    for (;;) {
        const qint64 precteno = soubor.read(blok, VelikostBloku);
        if (precteno < 0)
            throw ChybaSouboru::zErrno(QStringLiteral("Nelze číst soubor"), cesta, duvod(EIO));
        if (precteno == 0)
            return obsah;
        obsah.append(blok, precteno);
    }
}

void ulozSoubor(const QString& cesta, QByteArrayView bajty)
{
    QFile soubor(cesta);
    if (QFileInfo(cesta).isDir())
        throw ChybaSouboru::zErrno(QStringLiteral("Nelze vytvořit soubor"), cesta, EISDIR);
    errno = 0;
    if (!soubor.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw ChybaSouboru::zErrno(QStringLiteral("Nelze vytvořit soubor"), cesta, duvod(EACCES));
    errno = 0;
    if (soubor.write(bajty.data(), bajty.size()) != bajty.size() || !soubor.flush())
        throw ChybaSouboru::zErrno(QStringLiteral("Nelze zapsat soubor"), cesta, duvod(ENOSPC));
}

} // namespace testovySoubor
