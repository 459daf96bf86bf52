// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/keyboard/RozpoznaniRozlozeni.h"

#include "core/keyboard/FyzickeKlavesy.h"
#include "core/keyboard/ZnakyKlaves.h"
#include "core/platform/Cp1250.h"

namespace klavesnice {

Svedectvi svedectviKlavesy(std::uint32_t scanKod, QStringView text, bool shift)
{
    const Panel* fyzicka = ZjistiPanel(kodFyzickeKlavesy(scanKod));
    if (!fyzicka || text.size() != 1 || !text[0].isLetterOrNumber())
        return Svedectvi::Zadne;
    // Caps Lock gives capitals of the number row's letters too (Ě, which otherwise only a
    // dead key makes): the key is the one of the small letter.
    const QChar znak = text[0].toLower();
    const std::optional<Stisk> ceska = klavesaZnaku(znak.unicode());
    if (!ceska) {
        // AltGr on the Czech layout also types Latin letters that Windows-1250 lacks
        // (ø, þ, ŧ); other scripts, and the letters of other languages the code page
        // holds (ä, ľ, ö), come from another layout.
        const bool altGrCeske =
            znak.script() == QChar::Script_Latin && cp1250::bajt(znak.unicode()) < 0;
        return altGrCeske ? Svedectvi::Zadne : Svedectvi::Ciziho;
    }
    if (ceska->panel != fyzicka)
        return Svedectvi::Ciziho;
    // The Czech number row types its letters without Shift and its digits with it
    // (Caps Lock makes capitals of the letters, never digits).
    if (znak.isDigit())
        return shift ? Svedectvi::Ceske : Svedectvi::Ciziho;
    if (znak.unicode() > 0x7F || znak == u'z' || znak == u'y')
        return Svedectvi::Ceske;
    return Svedectvi::Zadne;
}

bool RozpoznaniRozlozeni::klavesa(std::uint32_t scanKod, QStringView text, bool shift)
{
    switch (svedectviKlavesy(scanKod, text, shift)) {
    case Svedectvi::Ceske:
        ++m_ceskych;
        break;
    case Svedectvi::Ciziho:
        ++m_cizich;
        break;
    case Svedectvi::Zadne:
        return false;
    }
    if (m_rozhodnuto || m_cizich < 2 || m_cizich <= m_ceskych)
        return false;
    m_rozhodnuto = true;
    return true;
}

QString zpravaOCizimRozlozeni()
{
    return QStringLiteral(
        "Klávesy, které tisknete, píší jiné znaky, než jaké jsou na nich na české klávesnici: "
        "v systému není nastaveno české rozložení klávesnice (QWERTZ). Ťukal učí psát na české "
        "klávesnici, a dokud je nastaveno jiné rozložení, počítá chyby i tam, kde jste "
        "stiskli správnou klávesu.\n\n"
        "Přepněte rozložení klávesnice na „Čeština“ (ne „Čeština (QWERTY)“): v GNOME v "
        "Nastavení → Klávesnice → Vstupní zdroje, v KDE v Nastavení systému → Klávesnice → "
        "Rozvržení, jinde například příkazem „setxkbmap cz“. Potom začněte psát znovu.");
}

} // namespace klavesnice
