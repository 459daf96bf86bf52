#pragma once

#include "core/profile/Profil.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// A prepared test (".tst"): the mark "TST", the required net speed and the penalty per
// error as little-endian 16-bit numbers, then the typing text to the end of the file.
namespace testovySoubor {

inline constexpr QByteArrayView Znacka = "TST";
// The mark and both numbers; the text follows.
constexpr qsizetype DelkaHlavicky = 7;

struct Test {
    NastaveniTestu nastaveni;
    QByteArray text;
};

QByteArray zapis(const NastaveniTestu& nastaveni, QByteArrayView text);

// Nothing when the bytes do not begin with the mark, or end before both numbers.
std::optional<Test> cti(QByteArrayView bajty);

// "Soubor <path> nemá požadovaný formát."
QString zpravaOFormatu(const QString& cesta);

// File operations; each throws ChybaSouboru with the system's reason.
// The whole file, read in blocks of 10 240 bytes.
QByteArray nactiSoubor(const QString& cesta);
// Creates the file, replacing any file of that name, and writes the bytes.
void ulozSoubor(const QString& cesta, QByteArrayView bajty);

} // namespace testovySoubor
