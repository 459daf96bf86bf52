// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

// Text files for the tester come from Windows (Windows-1250, the program's own code page)
// or from Linux and the web (UTF-8). A UTF-8 file is converted so that it can be typed:
// what no Czech keyboard types directly becomes what it does type, and what Windows-1250
// cannot hold or the Czech layout cannot type is left out and named.
namespace kodovaniTextu {

// The bytes open with UTF-8's byte-order mark, or they hold a character beyond ASCII and
// are valid UTF-8 throughout. A Windows-1250 text with Czech letters practically never
// is: its accented letters are single bytes that UTF-8 does not allow on their own.
bool jeUtf8(QByteArrayView bajty);

struct Prevod {
    QByteArray text; // Windows-1250
    // The characters left out, each once, in the order they first come in the text.
    std::vector<char32_t> vynechane;
};

// A UTF-8 text file's bytes as Windows-1250: curly quotes become straight ones, dashes
// "-", the ellipsis "...", the special spaces a space, invisible formatting characters
// go, and characters that Windows-1250 cannot hold or the Czech layout cannot type are
// left out. Nothing for any other file:
// its bytes are taken as Windows-1250 as they are, as the program always has.
std::optional<Prevod> zUtf8(QByteArrayView bajty);

// One Czech message that names the left-out characters; empty when there are none.
QString zpravaOVynechanych(const std::vector<char32_t>& znaky);

} // namespace kodovaniTextu
