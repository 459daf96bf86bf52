// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/exam/PravidlaZkousky.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QTextDocument;

// What the result window and the certificate tell of one exam.
struct UdajeZkousky {
    QString jmeno;
    QString nazevTextu;
    zkouska::Vysledek vysledek;
    std::int64_t okamzik = 0; // when it ended, as the history stamps it
    std::int32_t posunUtc = 0;
};

namespace osvedceni {

// One line of the result: a figure, and where it is judged, the requirement and verdict.
struct Kriterium {
    QString nazev;
    QString hodnota;
    QString pozadavek;
    std::optional<bool> splneno;
};
// Every figure of the exam in the order the window and the certificate show them.
std::vector<Kriterium> kriteria(const zkouska::Vysledek& vysledek);
// "splněno", "nesplněno": the verdict of one criterion.
QString textHodnoceni(bool splneno);

// "17.12.2026 18:05", in the time the exam was sat in, as the statistics show it.
QString textOkamziku(const UdajeZkousky& udaje);
// "0,14 %"
QString textChybovosti(std::int64_t setiny);
QString textVerdiktu(bool splneno);

// The criteria one to a line, each with its figure and verdict, then the overall verdict:
// what the result window shows and a screen reader reads out whole.
QString souhrn(const UdajeZkousky& udaje);

// The certificate as one A4 page: the learner, when, on which text, every figure against
// its criterion, the verdict and a line for the teacher's signature.
std::unique_ptr<QTextDocument> dokument(const UdajeZkousky& udaje);

} // namespace osvedceni
