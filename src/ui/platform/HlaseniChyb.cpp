// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/HlaseniChyb.h"

#include "core/platform/ChybaSouboru.h"
#include "ui/platform/Interakce.h"

void provedPrikaz(Interakce& interakce, QWidget* rodic, const std::function<void()>& prikaz)
{
    try {
        prikaz();
    } catch (const ChybaSouboru& chyba) {
        interakce.chyba(rodic, chyba.text());
    }
}
