// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tester/NastaveniTestu.h"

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

// The folder the file dialogs start in, "Testy" under the working folder; empty when
// there is no such folder (a file or a symbolic link of that name included), so the
// dialog starts where the system puts it.
QString slozkaTestu();

} // namespace testovySoubor
