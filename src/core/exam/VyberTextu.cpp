// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/exam/VyberTextu.h"

#include <QHash>
#include <QRandomGenerator>

#include <algorithm>
#include <limits>

namespace zkouska {

ZdrojNahody nahodaSystemu()
{
    // bounded(n) gives 0 to n − 1; a count of 0 is raised to 1 so the generator is never asked for
    // an empty range.
    return [](std::size_t pocet) {
        return static_cast<std::size_t>(QRandomGenerator::global()->bounded(
            static_cast<quint64>(std::max<std::size_t>(pocet, 1))));
    };
}

std::size_t vyberText(const QStringList& nazvy, const std::vector<historie::Zaznam>& historie,
                      const ZdrojNahody& nahoda)
{
    // Counts the exams per title; posledni ends up pointing at the title of the last exam record
    // in the history's order.
    QHash<QString, std::size_t> kolikrat;
    const QString* posledni = nullptr;
    for (const historie::Zaznam& z : historie) {
        if (z.druh != historie::Druh::Zkouska)
            continue;
        ++kolikrat[z.zdroj];
        posledni = &z.zdroj;
    }
    // Titles absent from the history count 0; with no titles at all nejmene stays at the maximum,
    // no candidate is found, and 0 is returned.
    std::size_t nejmene = std::numeric_limits<std::size_t>::max();
    for (const QString& nazev : nazvy)
        nejmene = std::min(nejmene, kolikrat.value(nazev));
    std::vector<std::size_t> kandidati;
    for (qsizetype i = 0; i < nazvy.size(); ++i) {
        if (kolikrat.value(nazvy[i]) == nejmene)
            kandidati.push_back(static_cast<std::size_t>(i));
    }
    // A new round does not open with the text the last one closed with.
    if (kandidati.size() > 1 && posledni)
        std::erase_if(kandidati, [&](std::size_t i) { return nazvy[static_cast<qsizetype>(i)] == *posledni; });
    if (kandidati.empty())
        return 0;
    // A random source that returns too large a number is held to the last candidate.
    return kandidati[std::min(nahoda(kandidati.size()), kandidati.size() - 1)];
}

} // namespace zkouska
