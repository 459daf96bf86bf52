// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/typing/PrubehPsani.h"

#include "core/typing/UhozyZnaku.h"

void PrubehPsani::klavesa()
{
    // The clock starts at the first key, right or wrong; later keys leave it running, and only
    // zacniZnovu clears it.
    if (!m_hodiny.isValid())
        m_hodiny.start();
}

void PrubehPsani::spravne(unsigned char ocekavany)
{
    klavesa();
    ++m_vyskyty[ocekavany];
    m_hrubeUhozy += UhozyZnaku(ocekavany);
}

void PrubehPsani::chyba(unsigned char ocekavany, int napsany)
{
    klavesa();
    ++m_chyby[ocekavany];
    ++m_zameny[{ocekavany, napsany}];
}

void PrubehPsani::zmeskano(unsigned char ocekavany)
{
    // The occurrence is counted here because chyba counts only the error. A missed character still
    // starts the clock through chyba's call to klavesa.
    ++m_vyskyty[ocekavany];
    chyba(ocekavany, ZadnaKlavesa);
}

void PrubehPsani::zacniZnovu()
{
    *this = PrubehPsani();
}
