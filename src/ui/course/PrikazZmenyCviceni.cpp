// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/course/PrikazZmenyCviceni.h"

#include "core/course/Osnovy.h"
#include "core/platform/ChybaSouboru.h"
#include "ui/platform/Interakce.h"
#include "ui/platform/ModalniVysledek.h"
#include "ui/profile/UZmenaCviceni.h"

#include <QSpinBox>

// The file's existence is checked before reading it, so a missing file and an unreadable one are
// told apart: the first gets an error box, the second a plain message.
std::optional<std::int32_t> zvolCisloCviceni(Interakce& interakce, QWidget* rodic,
                                             std::int32_t CisloCviceni)
{
    if (!osnovy::existujeSoubor()) {
        interakce.chyba(rodic, QStringLiteral("Soubor Osnovy.dat nelze nalézt."));
        return std::nullopt;
    }
    std::uint32_t pocetCviceni = 0;
    try {
        pocetCviceni = osnovy::nactiPocetCviceni();
    } catch (const ChybaSouboru&) {
        interakce.zprava(rodic, QStringLiteral("Chyba při práci se souborem Osnovy.dat"));
        return std::nullopt;
    }
    // The spin box's range comes from the course's exercise count and it starts at the learner's
    // current number; its value is returned only when the dialog ends with OK.
    TFormZmenaCviceni dialog(interakce, rodic);
    dialog.nastavRozsah(pocetCviceni, CisloCviceni);
    if (dialog.exec() != modalni::OK)
        return std::nullopt;
    return dialog.SpinENoveCisloCviceni->value();
}
