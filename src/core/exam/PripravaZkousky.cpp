// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/exam/PripravaZkousky.h"

#include "core/history/SouborHistorie.h"
#include "core/profile/Profil.h"

namespace zkouska {

PripravenaZkouska pripravZkousku(const QString& souborProfilu, const ZdrojNahody& nahoda)
{
    // Throws when the text file is missing or broken, before the history or the profile is read.
    std::vector<TextZkousky> texty = nactiTexty();
    QStringList nazvy;
    for (const TextZkousky& t : texty)
        nazvy.append(t.nazev);
    // Only which exams were sat matters, not the characters typed in them.
    const historie::NactenaHistorie historie =
        historie::nacti(historie::cestaHistorie(souborProfilu), 0);
    PripravenaZkouska zkouska;
    // nazvy lists the titles in the order of texty, so the index vyberText returns selects the
    // same text in texty, which is moved out because it is local.
    zkouska.zadani.text = std::move(texty[vyberText(nazvy, historie.zaznamy, nahoda)]);
    zkouska.zadani.delkaSekund = delkaZkousky();
    zkouska.zadani.barvy = profily::nactiBarvy(souborProfilu);
    // An unreadable history still gives an exam; the warning puts the history's own reason first,
    // or nothing when it gave none.
    if (historie.nectena)
        zkouska.varovani = QStringLiteral("%1 Zkouškový text proto může být některý z těch, "
                                          "které jste už psal.")
                               .arg(historie.varovani.value_or(QString()));
    return zkouska;
}

} // namespace zkouska
