// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/history/ZaznamHistorie.h"

#include <QByteArray>
#include <QByteArrayView>

#include <limits>
#include <optional>
#include <vector>

// The history file: UTF-8 text, one record a line, each line ended by LF and made of
// fourteen fields separated by TAB:
//
//   H1  2026-12-17T08:04:49+01:00  kurz  12  4  95  410  3  10  228  259  200  splneno  <znaky>
//
//   1 "H" and the format's version      8  errors
//   2 local end time with its UTC offset 9 strokes deducted per error
//   3 kurz, test or procviceni          10 net strokes per minute
//   4 exercise number, or text source   11 gross strokes per minute
//   5 exercise type (0 a free test)     12 requirement
//   6 seconds                           13 splneno, nesplneno, opakovano or ukonceno
//   7 gross strokes                     14 the characters, below
//
// The characters are entries separated by single spaces, one per expected character:
// the character, ":" occurrences, ":" errors, and when there were errors ":" and what was
// typed instead as comma-separated "character=count" ("=count" with nothing before it
// when nothing was typed):  "a:40:0 ó:6:2:é=1,=1".
//
// Any character is safe: a backslash always starts "\u{HEX}", which stands for the
// character of that code point, and writing uses it for TAB, line breaks, every other
// control character, the backslash itself and, inside the character field, the
// separators " ", ":", "=" and ",". A reader takes a line only when it is whole and
// exactly of this form; a line of a later version ("H2"...) is left to that version.
namespace historie {

inline constexpr int VerzeFormatu = 1;
inline constexpr std::size_t VseSeZnaky = std::numeric_limits<std::size_t>::max();

QByteArray radek(const Zaznam& zaznam);

// The record of one line (without its LF; a CR before it is allowed), or nothing for a
// line that is malformed, of another version or not valid UTF-8.
std::optional<Zaznam> ctiRadek(QByteArrayView radek);

// A real record takes under 2 KiB; a longer line is no record and is passed over
// without being kept.
inline constexpr qsizetype NejdelsiRadek = 64 * 1024;

// Reads a history's content as it comes, in pieces of any size, keeping only the good
// records: an empty, malformed or overlong line costs no memory. The last line counts
// only when its LF was written: a crash can leave a record half written, and that one is
// not taken. Only the last `seZnakyPoslednich` records keep their characters, the others
// come with none; which lines are taken does not depend on it.
class CteniZaznamu {
public:
    explicit CteniZaznamu(std::size_t seZnakyPoslednich = VseSeZnaky);

    void pridej(QByteArrayView kus);
    // Lines passed over that were no record at all: not those of a later version, nor a
    // record a crash tore, which are no damage; an overlong line is always counted.
    std::size_t vynechanychRadku() const { return m_vynechano; }
    std::vector<Zaznam> zaznamy() &&;

private:
    void radek(QByteArrayView radek);

    std::size_t m_seZnaky;
    std::vector<Zaznam> m_zaznamy;
    Zaznam m_cteny;
    QByteArray m_zacatekRadku; // of the line the last piece ended in
    bool m_radekPrilisDlouhy = false;
    std::size_t m_vynechano = 0;
};

// Every good record of a file's content in order, as CteniZaznamu takes them.
std::vector<Zaznam> ctiZaznamy(QByteArrayView obsah, std::size_t seZnakyPoslednich = VseSeZnaky);

} // namespace historie
