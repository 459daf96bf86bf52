// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Characters as a Czech speaker names them aloud, for spoken guidance: a letter is
// itself ("a", "ď"), a capital "velké Á", a sign its name ("mezera", "čárka",
// "paragraf"), so that a learner who cannot see the text hears what to type.
namespace klavesnice {

// The spoken name of a Unicode character; the character itself for one without a name.
QString nazevZnaku(char16_t znak);

} // namespace klavesnice
