// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Files a learner deletes go where a mistake can be undone: the desktop trash, or where
// there is none (a school's network folder has none the program can reach), a folder of
// their own beside them.
namespace kos {

struct Odlozeno {
    // The folder the files went to once the trash refused one; empty when the trash took
    // them all.
    QString slozka;
};

// Moves each existing file of `cesty` to the trash, and once the trash refuses one, that
// one and the rest into a new folder `nahradni` (made, with " (2)", " (3)"... when that
// name is taken). Throws ChybaSouboru when even that fails; the files not yet moved stay
// where they were.
Odlozeno odloz(const QStringList& cesty, const QString& nahradni);

} // namespace kos
