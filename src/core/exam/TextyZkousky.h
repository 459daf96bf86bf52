// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

// The exam's texts, shipped beside the course as one UTF-8 file. A line "= Title" opens
// a text; every other line that is not empty is a paragraph of it, typed as one line of
// the typing text; lines that begin with "#" are comments.
namespace zkouska {

inline const QString NazevSouboruTextu = QStringLiteral("Zkousky.txt");

struct TextZkousky {
    QString nazev;
    QByteArray text; // Windows-1250, every paragraph a line closed by CR LF

    // The characters to type: the line breaks are never typed.
    qsizetype znaku() const;

    bool operator==(const TextZkousky&) const = default;
};

struct RozborTextu {
    std::vector<TextZkousky> texty;
    QString chyba; // a Czech sentence naming the line it found wrong; empty when sound
};
RozborTextu rozeberTexty(QByteArrayView utf8);

// Where the texts are: the working folder first, then where the course is installed;
// empty when nowhere.
QString cestaTextu();

// The texts of cestaTextu(). Throws ChybaSouboru naming the missing or broken file.
std::vector<TextZkousky> nactiTexty();

} // namespace zkouska
