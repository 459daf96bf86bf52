// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/keyboard/Klavesnice.h"

#include <algorithm>

namespace klavesnice {
namespace {

using enum Prst;

// Top edges of the five rows in pixels. They are 40 apart: a row of height VyskaPanelu (38) plus a
// gap of 2.
constexpr int RadekCisel = 80;
constexpr int HorniRadek = 120;
constexpr int ZakladniRadek = 160;
constexpr int DolniRadek = 200;
constexpr int RadekMezerniku = 240;
// In each row, ordinary keys start 40 pixels apart, their width plus the same gap of 2, as with 8,
// 48, 88 in the number row.
constexpr int Sirka = 38; // an ordinary key

// clang-format off
constexpr std::array<Panel, PocetPanelu> Panely = {{
    {1, "pnVlnka", 8, RadekCisel, Sirka, u"`", u"~", u";", u"°", 192, LevyMalicek},
    {2, "pn1", 48, RadekCisel, Sirka, u"1", u"!", u"+", u"1", 49, LevyMalicek},
    {3, "pn2", 88, RadekCisel, Sirka, u"2", u"@", u"ě", u"2", 50, LevyMalicek},
    {4, "pn3", 128, RadekCisel, Sirka, u"3", u"#", u"š", u"3", 51, LevyPrstenicek},
    {5, "pn4", 168, RadekCisel, Sirka, u"4", u"$", u"č", u"4", 52, LevyProstrednicek},
    {6, "pn5", 208, RadekCisel, Sirka, u"5", u"%", u"ř", u"5", 53, LevyUkazovacek},
    {7, "pn6", 248, RadekCisel, Sirka, u"6", u"^", u"ž", u"6", 54, LevyUkazovacek},
    {8, "pn7", 288, RadekCisel, Sirka, u"7", u"&", u"ý", u"7", 55, PravyUkazovacek},
    {9, "pn8", 328, RadekCisel, Sirka, u"8", u"*", u"á", u"8", 56, PravyUkazovacek},
    {10, "pn9", 368, RadekCisel, Sirka, u"9", u"(", u"í", u"9", 57, PravyProstrednicek},
    {11, "pn0", 408, RadekCisel, Sirka, u"0", u")", u"é", u"0", 48, PravyPrstenicek},
    {12, "pnMinus", 448, RadekCisel, Sirka, u"-", u"_", u"=", u"%", 189, PravyMalicek},
    {13, "pnRovno", 488, RadekCisel, Sirka, u"=", u"+", u"´", u"ˇ", 187, PravyMalicek},
    {14, "pnBackSpace", 528, RadekCisel, 65, {}, {}, {}, {}, 8, PravyMalicek},
    // Tab is looked up as well and names the finger that presses it.
    {15, "pnTab", 8, HorniRadek, 58, u"Tab", {}, {}, {}, 9, LevyMalicek},
    {16, "pnQ", 68, HorniRadek, Sirka, u"Q", {}, {}, {}, 81, LevyMalicek},
    {17, "pnW", 108, HorniRadek, Sirka, u"W", {}, {}, {}, 87, LevyPrstenicek},
    {18, "pnE", 148, HorniRadek, Sirka, u"E", {}, {}, {}, 69, LevyProstrednicek},
    {19, "pnR", 188, HorniRadek, Sirka, u"R", {}, {}, {}, 82, LevyUkazovacek},
    {20, "pnT", 228, HorniRadek, Sirka, u"T", {}, {}, {}, 84, LevyUkazovacek},
    {21, "pnZ", 268, HorniRadek, Sirka, u"Y", {}, {}, u"Z", 90, PravyUkazovacek},
    {22, "pnU", 308, HorniRadek, Sirka, u"U", {}, {}, {}, 85, PravyUkazovacek},
    {23, "pnI", 348, HorniRadek, Sirka, u"I", {}, {}, {}, 73, PravyProstrednicek},
    {24, "pnO", 388, HorniRadek, Sirka, u"O", {}, {}, {}, 79, PravyPrstenicek},
    {25, "pnP", 428, HorniRadek, Sirka, u"P", {}, {}, {}, 80, PravyMalicek},
    {26, "pnHrZavLev", 468, HorniRadek, Sirka, u"[", u"{", u"ú", u"/", 219, PravyMalicek},
    {27, "pnHrZavPrav", 508, HorniRadek, Sirka, u"]", u"}", u")", u"(", 221, PravyMalicek},
    // On the ISO keyboard the ¨ ' key stands in the home row, beside Enter.
    {28, "pnZpetLomeno", 520, ZakladniRadek, Sirka, u"\\", u"|", u"¨", u"'", 220, PravyMalicek},
    {29, "pnCapsLock", 8, ZakladniRadek, 69, u"CapsLock", {}, {}, {}, 20, LevyMalicek},
    {30, "pnA", 80, ZakladniRadek, Sirka, u"A", {}, {}, {}, 65, LevyMalicek},
    {31, "pnS", 120, ZakladniRadek, Sirka, u"S", {}, {}, {}, 83, LevyPrstenicek},
    {32, "pnD", 160, ZakladniRadek, Sirka, u"D", {}, {}, {}, 68, LevyProstrednicek},
    {33, "pnF", 200, ZakladniRadek, Sirka, u"F", {}, {}, {}, 70, LevyUkazovacek},
    {34, "pnG", 240, ZakladniRadek, Sirka, u"G", {}, {}, {}, 71, LevyUkazovacek},
    {35, "pnH", 280, ZakladniRadek, Sirka, u"H", {}, {}, {}, 72, PravyUkazovacek},
    {36, "pnJ", 320, ZakladniRadek, Sirka, u"J", {}, {}, {}, 74, PravyUkazovacek},
    {37, "pnK", 360, ZakladniRadek, Sirka, u"K", {}, {}, {}, 75, PravyProstrednicek},
    {38, "pnL", 400, ZakladniRadek, Sirka, u"L", {}, {}, {}, 76, PravyPrstenicek},
    {39, "pnStrednik", 440, ZakladniRadek, Sirka, u";", u":", u"ů", u"\"", 186, PravyMalicek},
    {40, "pnApostrof", 480, ZakladniRadek, Sirka, u"'", u"\"", u"§", u"!", 222, PravyMalicek},
    {41, "pnEnter", 548, HorniRadek, 45, u"Enter", {}, {}, {}, 13, PravyMalicek,
     2 * VyskaPanelu + 2, 12},
    {42, "pnLShift", 8, DolniRadek, 40, u"Shift", {}, {}, {}, 16, Shift},
    {43, "pnY", 92, DolniRadek, Sirka, u"Z", {}, {}, u"Y", 89, LevyMalicek},
    {44, "pnX", 132, DolniRadek, Sirka, u"X", {}, {}, {}, 88, LevyPrstenicek},
    {45, "pnC", 172, DolniRadek, Sirka, u"C", {}, {}, {}, 67, LevyProstrednicek},
    {46, "pnV", 212, DolniRadek, Sirka, u"V", {}, {}, {}, 86, LevyUkazovacek},
    {47, "pnB", 252, DolniRadek, Sirka, u"B", {}, {}, {}, 66, LevyUkazovacek},
    {48, "pnN", 292, DolniRadek, Sirka, u"N", {}, {}, {}, 78, PravyUkazovacek},
    {49, "pnM", 332, DolniRadek, Sirka, u"M", {}, {}, {}, 77, PravyUkazovacek},
    {50, "pnCarka", 372, DolniRadek, Sirka, u",", u"<", {}, u"?", 188, PravyProstrednicek},
    {51, "pnTecka", 412, DolniRadek, Sirka, u".", u">", {}, u":", 190, PravyPrstenicek},
    {52, "pnLomeno", 452, DolniRadek, Sirka, u"/", u"?", u"-", u"_", 191, PravyMalicek},
    {53, "pnPShift", 493, DolniRadek, 100, u"Shift", {}, {}, {}, 0, std::nullopt},
    {54, "pnLCtrl", 8, RadekMezerniku, 65, u"Ctrl", {}, {}, {}, 17, std::nullopt},
    {55, "pnLAlt", 96, RadekMezerniku, 61, u"Alt", {}, {}, {}, 18, std::nullopt},
    {56, "pnMezernik", 160, RadekMezerniku, 237, {}, {}, {}, {}, 32, Mezernik},
    {57, "pnPAlt", 400, RadekMezerniku, 65, u"Alt", {}, {}, {}, 0, std::nullopt},
    {58, "pnPCtrl", 520, RadekMezerniku, 74, u"Ctrl", {}, {}, {}, 0, std::nullopt},
    {59, "pnMensiNez", 50, DolniRadek, 40, u"\\", u"|", {}, {}, 226, LevyMalicek},
}};
// clang-format on

const Panel& panelSTagem(int tag)
{
    // The table is listed in tag order from 1 to 59, so tag n is at index n - 1. The tag is not
    // range-checked.
    return Panely[static_cast<std::size_t>(tag - 1)];
}

} // namespace

// The table has static storage, so callers such as DalsiStisk may keep Panel pointers for the life
// of the program.
const std::array<Panel, PocetPanelu>& panely()
{
    return Panely;
}

// Code 0 must give none. The right Shift, right Alt and right Ctrl panels carry 0, and without
// this check find_if would return the right Shift for 0.
const Panel* ZjistiPanel(std::uint16_t kodKlavesy)
{
    if (kodKlavesy == 0)
        return nullptr;
    // Every non-zero code appears on exactly one panel, so the first match is the only one. The
    // generic 16, 17 and 18 therefore reach the left panels 42, 54 and 55.
    const auto panel = std::find_if(Panely.begin(), Panely.end(), [kodKlavesy](const Panel& p) {
        return p.KodKlavesy == kodKlavesy;
    });
    return panel == Panely.end() ? nullptr : &*panel;
}

// The right-hand panels have no code that ZjistiPanel could find, so they light only through this
// mapping from their left partner: 42 to 53, 54 to 58, 55 to 57. A right-hand panel passed in
// itself gives none.
const Panel* pravyProtejsek(const Panel& panel)
{
    switch (panel.Tag) {
    case 42:
        return &panelSTagem(53); // Shift
    case 54:
        return &panelSTagem(58); // Ctrl
    case 55:
        return &panelSTagem(57); // Alt
    default:
        return nullptr;
    }
}

// Each finger has its own sentence. Shift's message tells the learner to use the little finger
// opposite the letter, matching how stiskni picks the Shift side. The space bar's message leaves
// the thumb to the learner.
QString zpravaPrstu(Prst prst)
{
    switch (prst) {
    case LevyMalicek:
        return QStringLiteral("Tuto klávesu stiskněte levým malíčkem.");
    case LevyPrstenicek:
        return QStringLiteral("Tuto klávesu stiskněte levým prsteníčkem.");
    case LevyProstrednicek:
        return QStringLiteral("Tuto klávesu stiskněte levým prostředníčkem.");
    case LevyUkazovacek:
        return QStringLiteral("Tuto klávesu stiskněte levým ukazováčkem.");
    case PravyUkazovacek:
        return QStringLiteral("Tuto klávesu stiskněte pravým ukazováčkem.");
    case PravyProstrednicek:
        return QStringLiteral("Tuto klávesu stiskněte pravým prostředníčkem.");
    case PravyPrstenicek:
        return QStringLiteral("Tuto klávesu stiskněte pravým prsteníčkem.");
    case PravyMalicek:
        return QStringLiteral("Tuto klávesu stiskněte pravým malíčkem.");
    case Shift:
        return QStringLiteral(
            "Tuto klávesu stiskněte levým, nebo pravým malíčkem. Vždy však opačným prstem, než "
            "kterým chcete psát velké písmeno. (Např.: Chcete-li napsat písmeno A, Shift "
            "stiskněte pravým malíčkem.)");
    case Mezernik:
        return QStringLiteral(
            "Mezerník stiskněte levým, nebo pravým palcem, podle toho, jak vám to více "
            "vyhovuje. (Pravděpodobně budete psát mezerník tím palcem, který vám při sepnutí "
            "rukou zůstane nahoře.)");
    }
    // Reached only for a value outside the enumerators, and it yields an empty message.
    return {};
}

} // namespace klavesnice
