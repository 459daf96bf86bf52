// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tester/TestovySoubor.h"

#include <QDir>
#include <QFileInfo>

namespace testovySoubor {
namespace {

void pridejCislo(QByteArray& bajty, std::uint16_t cislo)
{
    // The low byte comes first, then the high byte: 100 is written as 0x64 0x00.
    bajty += static_cast<char>(cislo & 0xFF);
    bajty += static_cast<char>(cislo >> 8);
}

std::uint16_t ctiCislo(QByteArrayView bajty, qsizetype pozice)
{
    // This reads the pair back in the same little-endian order; the caller must make sure that two
    // bytes exist at pozice.
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bajty[pozice]) |
                                      static_cast<unsigned char>(bajty[pozice + 1]) << 8);
}

} // namespace

QByteArray zapis(const NastaveniTestu& nastaveni, QByteArrayView text)
{
    QByteArray bajty;
    // The header takes DelkaHlavicky bytes; for example, 100 and 20 give "TST" 64 00 14 00, and
    // then the text is copied unchanged.
    bajty.reserve(DelkaHlavicky + text.size());
    bajty += Znacka;
    pridejCislo(bajty, nastaveni.UhozuNaSplneni);
    pridejCislo(bajty, nastaveni.UhozuZaChybu);
    bajty += text;
    return bajty;
}

std::optional<Test> cti(QByteArrayView bajty)
{
    // Both the mark and the full seven-byte header are required; a file of exactly seven bytes
    // gives an empty text.
    if (!bajty.startsWith(Znacka) || bajty.size() < DelkaHlavicky)
        return std::nullopt;
    Test test;
    // Offsets 3 and 5 follow the three-byte mark, in the order zapis writes them.
    test.nastaveni.UhozuNaSplneni = ctiCislo(bajty, 3);
    test.nastaveni.UhozuZaChybu = ctiCislo(bajty, 5);
    test.text = bajty.sliced(DelkaHlavicky).toByteArray();
    return test;
}

QString zpravaOFormatu(const QString& cesta)
{
    // The absolute path is shown, so a relative path still names the file in full.
    return QStringLiteral("Soubor ") + QFileInfo(cesta).absoluteFilePath() +
           QStringLiteral(" nemá požadovaný formát.");
}

QString slozkaTestu()
{
    // The folder is resolved against the current directory at call time, so it follows a later
    // change of the working folder.
    const QFileInfo slozka(QDir::current().absoluteFilePath(QStringLiteral("Testy")));
    // A link in its place leads outside the working folder: the dialog starts elsewhere.
    return slozka.isDir() && !slozka.isSymLink() ? slozka.absoluteFilePath() : QString();
}

} // namespace testovySoubor
