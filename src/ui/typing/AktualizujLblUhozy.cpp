// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/typing/AktualizujLblUhozy.h"

#include "ui/platform/Barvy.h"

#include <QLabel>

// Equal speed counts as reaching the target: 120 against 120 gets BarvaSpravnych, while 119 gets
// BarvaChybnych.
void AktualizujLblUhozy(QLabel& lbl, std::int32_t rychlost, std::int32_t pozadovanaRychlost,
                        const SadaBarev& barvy)
{
    lbl.setText(QString::number(rychlost));
    nastavBarvuTextu(lbl,
                     rychlost < pozadovanaRychlost ? barvy.BarvaChybnych : barvy.BarvaSpravnych);
}
