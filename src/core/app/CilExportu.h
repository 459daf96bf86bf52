// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A file the user names in a save dialog (an export, a saved test) in a folder that
// others may share: it must not replace one of the program's own files, and replaces
// any other only when the user agrees.
namespace pracovni_slozka {

enum class CilExportu {
    Volny,          // nothing there yet
    Existuje,       // another file: ask first
    SouborProgramu, // a profile, a history, a lock, a course or a temporary file: never
};

CilExportu cilExportu(const QString& cesta);

// "Soubor X je soubor programu Ťukal (…) a nelze ho přepsat."
QString zpravaOSouboruProgramu(const QString& cesta);
// "Soubor X již existuje. Chcete ho nahradit?"
QString otazkaNahrazeni(const QString& cesta);

} // namespace pracovni_slozka
