// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tester/ObtiznostTestu.h"

namespace obtiznost {
namespace {

std::uint16_t naNastaveni(int hodnota)
{
    // Negative values become 0 instead of wrapping: -1 gives 0, not 65535.
    return static_cast<std::uint16_t>(hodnota < 0 ? 0 : hodnota);
}

} // namespace

int poOpusteniNaSplneni(int hodnota)
{
    // Only the box's empty marker is replaced: -1000 becomes 100, and any other value, even
    // another negative one, stays.
    return hodnota == PrazdneNaSplneni ? NahradaNaSplneni : hodnota;
}

int poOpusteniZaChybu(int hodnota)
{
    return hodnota == PrazdneZaChybu ? NahradaZaChybu : hodnota;
}

NastaveniTestu zPoli(int naSplneni, int zaChybu)
{
    return {naNastaveni(naSplneni), naNastaveni(zaChybu)};
}

} // namespace obtiznost
