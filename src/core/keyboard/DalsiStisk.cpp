// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/keyboard/DalsiStisk.h"

#include "core/keyboard/ZnakyKlaves.h"
#include "core/platform/Cp1250.h"

#include <QStringList>

namespace klavesnice {
namespace {

// Tags of the panels that light with a press. They index the key table through panelSTagem: 42 is
// the left Shift, 53 the right Shift and 57 the right Alt, which serves as AltGr.
constexpr int TagLevehoShiftu = 42;
constexpr int TagPravehoShiftu = 53;
constexpr int TagAltGr = 57;

// Tags run from 1 in table order, so tag n sits at index n - 1. The tag must lie in
// 1..PocetPanelu.
const Panel& panelSTagem(int tag)
{
    return panely()[static_cast<std::size_t>(tag - 1)];
}

// Only the four left-hand fingers count as the left hand. A panel without a finger is treated as
// the space bar, so it counts as right, and so does Prst::Shift.
bool levaRuka(const Panel& panel)
{
    switch (panel.PrstKlavesy.value_or(Prst::Mezernik)) {
    case Prst::LevyMalicek:
    case Prst::LevyPrstenicek:
    case Prst::LevyProstrednicek:
    case Prst::LevyUkazovacek:
        return true;
    default:
        return false;
    }
}

// The name of a key as the character it types in this press: "D", "ˇ", "mezerník".
QString nazevKlavesy(const Stisk& stisk, char16_t znak)
{
    // Letter panels have the ASCII capitals 65..90 as their codes, so "d" and "D" both read "D".
    // Keys outside that range and the space bar fall through to the character actually typed, for
    // example the dead key's mark.
    if (stisk.panel->KodKlavesy == ' ')
        return QStringLiteral("mezerník");
    if (stisk.panel->KodKlavesy >= 'A' && stisk.panel->KodKlavesy <= 'Z')
        return QString(QChar(stisk.panel->KodKlavesy));
    return QString(QChar(znak));
}

// The two texts one press yields, later copied into DalsiStisk.
struct Popis {
    QString klavesy;
    QString prsty;
};

// One press: its keys lit into `panely` and described.
Popis stiskni(const Stisk& stisk, char16_t znak, std::vector<const Panel*>& panely)
{
    // The character's key is pushed before any Shift or AltGr panel, which keeps the key first in
    // DalsiStisk::panely.
    Popis popis;
    panely.push_back(stisk.panel);
    // A panel without a finger is named as the space bar's thumbs.
    popis.prsty = nazevPrstu(stisk.panel->PrstKlavesy.value_or(Prst::Mezernik));
    QStringList klavesy;
    if (stisk.shift) {
        // Shift belongs to the hand that does not press the key.
        const bool levou = !levaRuka(*stisk.panel);
        // Example: "D" is on panel 32, the left middle finger. levaRuka is true, so levou is
        // false, which gives tag 53 and the right little finger: prsty "levý prostředníček + Shift
        // pravým malíčkem", klavesy "pravý Shift".
        panely.push_back(&panelSTagem(levou ? TagLevehoShiftu : TagPravehoShiftu));
        popis.prsty +=
            QStringLiteral(" + Shift ") + prstem(levou ? Prst::LevyMalicek : Prst::PravyMalicek);
        klavesy << (levou ? QStringLiteral("levý Shift") : QStringLiteral("pravý Shift"));
    }
    if (stisk.altGr) {
        // AltGr is always the right Alt panel and the right thumb, whichever hand presses the key.
        panely.push_back(&panelSTagem(TagAltGr));
        popis.prsty += QStringLiteral(" + AltGr pravým palcem");
        klavesy << QStringLiteral("AltGr");
    }
    // The key's own name comes last in the spoken text ("pravý Shift + D"), although its panel is
    // first in the list.
    klavesy << nazevKlavesy(stisk, znak);
    popis.klavesy = klavesy.join(QStringLiteral(" + "));
    return popis;
}

} // namespace

DalsiStisk dalsiStisk(int znak, const Panel* stisknutaMrtva)
{
    DalsiStisk dalsi;
    // Only a single byte can be looked up. The -1 of "nothing expected", like any other
    // out-of-range value, returns an empty DalsiStisk.
    if (znak < 0 || znak > 0xFF)
        return dalsi;
    const auto bajt = static_cast<unsigned char>(znak);
    // An empty result means the keyboard cannot type the byte, and the result stays empty. When
    // there are two presses, the first is the dead key's, which is why it is compared with
    // stisknutaMrtva and named by mrtvaKlavesaZnaku.
    const std::vector<Stisk> stisky = klavesyZnaku(bajt);
    if (stisky.empty())
        return dalsi;

    const char16_t pismeno = cp1250::znak(bajt).unicode();
    // A composed character waits for its letter once its own dead key is down.
    const bool predMrtvou = stisky.size() == 2 && stisknutaMrtva != stisky[0].panel;
    const Stisk& ted = predMrtvou ? stisky[0] : stisky.back();
    const Popis popis = stiskni(ted, predMrtvou ? mrtvaKlavesaZnaku(bajt) : pismeno, dalsi.panely);
    dalsi.klavesy = popis.klavesy;
    dalsi.prsty = popis.prsty;
    if (predMrtvou) {
        // The letter's panels go into this throwaway vector so that they do not light before the
        // dead key is pressed. Only its finger text is kept.
        std::vector<const Panel*> pozdeji;
        dalsi.prsty += QStringLiteral(", potom ") + stiskni(stisky[1], pismeno, pozdeji).prsty;
    }
    return dalsi;
}

// Shift and the space bar have no fixed side, so both name either finger. The trailing return is
// reached only for a value outside the enumerators.
QString nazevPrstu(Prst prst)
{
    switch (prst) {
    case Prst::LevyMalicek:
        return QStringLiteral("levý malíček");
    case Prst::LevyPrstenicek:
        return QStringLiteral("levý prsteníček");
    case Prst::LevyProstrednicek:
        return QStringLiteral("levý prostředníček");
    case Prst::LevyUkazovacek:
        return QStringLiteral("levý ukazováček");
    case Prst::PravyUkazovacek:
        return QStringLiteral("pravý ukazováček");
    case Prst::PravyProstrednicek:
        return QStringLiteral("pravý prostředníček");
    case Prst::PravyPrstenicek:
        return QStringLiteral("pravý prsteníček");
    case Prst::PravyMalicek:
        return QStringLiteral("pravý malíček");
    case Prst::Shift:
        return QStringLiteral("levý nebo pravý malíček");
    case Prst::Mezernik:
        return QStringLiteral("levý nebo pravý palec");
    }
    return {};
}

// The same cases in the instrumental case, as used after "Shift" in stiskni.
QString prstem(Prst prst)
{
    switch (prst) {
    case Prst::LevyMalicek:
        return QStringLiteral("levým malíčkem");
    case Prst::LevyPrstenicek:
        return QStringLiteral("levým prsteníčkem");
    case Prst::LevyProstrednicek:
        return QStringLiteral("levým prostředníčkem");
    case Prst::LevyUkazovacek:
        return QStringLiteral("levým ukazováčkem");
    case Prst::PravyUkazovacek:
        return QStringLiteral("pravým ukazováčkem");
    case Prst::PravyProstrednicek:
        return QStringLiteral("pravým prostředníčkem");
    case Prst::PravyPrstenicek:
        return QStringLiteral("pravým prsteníčkem");
    case Prst::PravyMalicek:
        return QStringLiteral("pravým malíčkem");
    case Prst::Shift:
        return QStringLiteral("levým nebo pravým malíčkem");
    case Prst::Mezernik:
        return QStringLiteral("levým nebo pravým palcem");
    }
    return {};
}

} // namespace klavesnice
