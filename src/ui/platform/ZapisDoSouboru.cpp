// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/platform/ZapisDoSouboru.h"

#include "core/app/CilExportu.h"
#include "ui/platform/Interakce.h"

// A free path is written without asking; an existing file only after Yes to a question whose
// default is No; one of the program's own files is refused with an error box.
bool smiZapsat(Interakce& interakce, QWidget* rodic, const QString& cesta)
{
    switch (pracovni_slozka::cilExportu(cesta)) {
    case pracovni_slozka::CilExportu::Volny:
        return true;
    case pracovni_slozka::CilExportu::Existuje:
        return interakce.varovaniVychoziNe(rodic, pracovni_slozka::otazkaNahrazeni(cesta));
    case pracovni_slozka::CilExportu::SouborProgramu:
        interakce.chyba(rodic, pracovni_slozka::zpravaOSouboruProgramu(cesta));
        return false;
    }
    // Reached only for a value outside the three cases; writing is refused.
    return false;
}
