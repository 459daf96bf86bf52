// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/profile/ZamceniUzivatele.h"

#include "ui/platform/Interakce.h"

#include <QLocale>

std::unique_ptr<ZamekUzivatele> zamkniUzivatele(Interakce& interakce, QWidget* rodic,
                                                const QString& polozka)
{
    auto zamek = std::make_unique<ZamekUzivatele>(polozka);
    // Every result other than Drzen hands the lock back to the caller unchanged; only a lock held
    // elsewhere leads to the messages below.
    if (zamek->zamkni() != ZamekUzivatele::Vysledek::Drzen)
        return zamek;
    const std::optional<ZamekUzivatele::Drzitel> drzitel = zamek->drzitel();
    // With no known holder, or a holder with an empty machine name, the message says "v jiném
    // programu" instead of naming a machine.
    const QString kde = drzitel && !drzitel->pocitac.isEmpty()
                            ? QStringLiteral("na počítači %1").arg(drzitel->pocitac)
                            : QStringLiteral("v jiném programu");
    const QString cvici = QStringLiteral("Uživatel %1 právě cvičí %2.").arg(polozka, kde);
    // A holder that is unknown or not zastaraly cannot be taken over: the learner gets only the
    // error, and the caller gets null.
    if (!drzitel || !drzitel->zastaraly) {
        interakce.chyba(rodic, cvici);
        return nullptr;
    }
    const QString otazka =
        cvici + QStringLiteral("\r\nTen počítač se naposledy ozval %1. Jestliže už neběží, "
                               "můžete uživatele převzít. Převzít uživatele %2?")
                    .arg(QLocale().toString(drzitel->obnoven, QLocale::ShortFormat), polozka);
    // Declining returns null and leaves the lock as it was.
    if (!interakce.varovaniVychoziNe(rodic, otazka))
        return nullptr;
    // A failed takeover is reported and also ends in null, like every refused path here.
    if (zamek->prevezmi())
        return zamek;
    interakce.chyba(rodic, QStringLiteral("Uživatele %1 se nepodařilo převzít.").arg(polozka));
    return nullptr;
}
