// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <vector>

// The typing text as the typing rules see it: Windows-1250 bytes, every line closed by
// CR LF (the last one too). A space is a space and "_" an underscore; positions count a
// line break as two.

// How a space is shown: the typing surfaces and the drill draw "_" for it, so the learner
// sees every space to type, and a test file keeps it so.
inline constexpr char ZobrazenaMezera = '_';
// `text` with every space as ZobrazenaMezera.
QByteArray seZobrazenymiMezerami(QByteArrayView text);
// Back: every ZobrazenaMezera as the space it shows.
QByteArray sMezerami(QByteArrayView zobrazeny);

// A text with its lines closed by CR LF, and where each line starts.
struct RadkyTextu {
    QByteArray text;
    // The start of every line; one entry more holds the length of the text.
    std::vector<std::int32_t> zacatky;
};

// The lines of `text1250`, split at CR LF, a lone CR or a lone LF, each closed by CR LF;
// a line break at the very end opens no empty line. One pass: a text already in CR LF
// lines is copied in one piece.
RadkyTextu rozdelNaRadky(QByteArrayView text1250);
