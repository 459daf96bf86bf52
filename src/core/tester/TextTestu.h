// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>

// The text a tester types is Windows-1250 bytes, a space a space (the typing surface shows
// it as "_") and "_" an underscore; the surface splits it into lines. These functions turn a file's
// bytes into such a text; each is one pass over its input, so a text of many megabytes costs time
// in proportion to its size.
namespace textTestu {

// Lines of the re-flow hold this many word characters.
constexpr int SirkaRadku = 10;

// Everything before the first NUL byte: a NUL ends the text.
QByteArrayView doKonceTextu(QByteArrayView bajty);

// Breaks the text into lines of at most `SirkaRadku` word characters. A word is a run of
// anything but the space and "_"; a word too long for any line is cut into pieces of
// `SirkaRadku`. The separators stay where they were, each behind the word it ends, and
// count toward no line's width; line breaks of the file are word characters.
QByteArray preformatuj(QByteArrayView text);

// An imported file as the tester types it: up to the first NUL, re-flowed.
QByteArray importovanyText(QByteArrayView bajty);

} // namespace textTestu
