// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/ZapisDoSouboru.h"

#include "core/history/CilExportu.h"
#include "ui/platform/Interakce.h"

bool smiZapsat(Interakce& interakce, QWidget* rodic, const QString& cesta)
{
    switch (historie::cilExportu(cesta)) {
    case historie::CilExportu::Volny:
        return true;
    case historie::CilExportu::Existuje:
        return interakce.varovaniVychoziNe(rodic, historie::otazkaNahrazeni(cesta));
    case historie::CilExportu::SouborProgramu:
        interakce.chyba(rodic, historie::zpravaOSouboruProgramu(cesta));
        return false;
    }
    return false;
}
