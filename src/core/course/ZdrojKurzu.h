// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/course/Osnovy.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The readable source of a course (UTF-8 text, described in tools/osnovy/FORMAT.md) and
// its translation to and from "Osnovy.dat".
namespace zdrojkurzu {

// The longest copy text, as the copy window shows it with CR LF after every line. This
// program's copy window counts its cursor in 32 bits and would take more, but the limit
// stays on purpose: an Osnovy.dat is shared with other copies of Ťukal, whose copy
// window keeps its cursor in 16 bits, and a course compiled here must run in all of them.
constexpr int NejdelsiZobrazenyText = 32766;
// Kept: the exercise windows hold the parameters in 16 bits and take the low 16 bits of
// a record's field (ParametryOpisu.h), so a larger value would arrive as another number.
constexpr std::uint32_t NejvetsiParametr = 65535;

struct CviceniKurzu {
    int cislo = 0; // 1, 2, 3, … in the order of the course
    int radek = 0; // line of its "cviceni" line in the source; 0 when taken from a file
    osnovy::Cviceni cviceni;
    // A record written byte for byte ("cviceni N bajty"), for what a regular exercise
    // cannot say; `cviceni` is then left empty.
    std::optional<QByteArray> surovyZaznam;

    QByteArray zaznam() const;
};

struct Kurz {
    std::vector<CviceniKurzu> cviceni;
    QByteArray zbytek; // bytes after the last record, which the program never reads
};

struct ChybaZdroje {
    int radek;
    QString text;
};

struct PrectenyZdroj {
    Kurz kurz;
    std::vector<ChybaZdroje> chyby; // in line order; the course is usable only without any
};

// Parses a course source. Every problem is reported with its line, and parsing goes on
// after it, so one run shows them all.
PrectenyZdroj precti(const QByteArray& utf8);

// The source of a course, which `precti` reads back into the same course.
QByteArray zapis(const Kurz& kurz);

// "Osnovy.dat" of a course.
QByteArray preloz(const Kurz& kurz);

// A course file taken back into a course: every record that is a sound exercise in the
// regular form, every other one byte for byte, so that preloz(rozloz(f)) == f. Throws
// ChybaSouboru when the file ends before its table or its records do.
Kurz rozloz(const QByteArray& osnovyDat);

// What stops a regular exercise from running as it should, each as a Czech sentence:
// parameters beyond 16 bits, a time limit of 0, a drill or copy text that is empty, a
// copy text longer than the copy window takes.
QStringList chybyCviceni(const osnovy::Cviceni& cviceni);

// The length of a copy text as the copy window shows it: each line followed by CR LF.
// A lone CR or LF counts as a line break, too.
qsizetype delkaZobrazenehoTextu(const QByteArray& text);

} // namespace zdrojkurzu
