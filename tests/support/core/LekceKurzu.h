// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/course/ZdrojKurzu.h"

#include <QByteArray>
#include <QStringList>

#include <bitset>
#include <vector>

// A course cut into its lessons, as the course checks see it (the convention is
// documented at the top of data/kurz.txt): a lesson begins with an information page
// that has a line "Nové znaky: ...", which lists the characters the lesson introduces,
// one a word, "mezerník" for the space. It runs up to the next such page; the pages
// before the first one belong to no lesson.
namespace lekcekurzu {

using ZnakySady = std::bitset<256>;

inline const QString NoveZnaky = QStringLiteral("Nové znaky:");

struct Lekce {
    std::size_t stranka = 0; // index of its information page among the exercises
    std::size_t konec = 0;   // index just past its last exercise
    ZnakySady nove;
};

// Adds the characters that the page's "Nové znaky:" line introduces; tells what in that
// line is not a character.
QStringList zavedZnaky(const QByteArray& textStranky, ZnakySady& zavedene);

std::vector<Lekce> lekce(const zdrojkurzu::Kurz& kurz);

// How often the learner types `znak` in `text`. A space is a space and "_" its own
// character, typed with Shift.
int vyskytu(const QByteArray& text, unsigned char znak);

// "f" (0x66), for messages.
QString popisZnaku(unsigned char znak);

} // namespace lekcekurzu
