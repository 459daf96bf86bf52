// SPDX-License-Identifier: GPL-3.0-or-later
// A ".tst" file as the tester opens it: the header read only where it is whole, the
// file written back from what was read is the same file, and the text shown ends at the
// first NUL with every space turned into "_", split into lines each closed by CR LF.

#include "Vlastnost.h"

#include "core/tester/TestovySoubor.h"
#include "core/tester/TextTestu.h"
#include "core/typing/TextKOpsani.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t velikost)
{
    const QByteArray bajty = bajtyVstupu(data, velikost);
    const std::optional<testovySoubor::Test> test = testovySoubor::cti(bajty);
    vyzaduj(test.has_value() ==
                (bajty.startsWith("TST") && bajty.size() >= testovySoubor::DelkaHlavicky),
            "test se přečte, právě když má značku a obě čísla");
    if (!test)
        return 0;
    vyzaduj(testovySoubor::zapis(test->nastaveni, test->text) == bajty,
            "test zapsaný z přečteného je týž soubor");

    const QByteArray text = sMezerami(textTestu::doKonceTextu(test->text));
    const qsizetype nula = test->text.indexOf('\0');
    vyzaduj(text.size() == (nula < 0 ? test->text.size() : nula), "text končí první nulou");
    vyzaduj(!text.contains(ZobrazenaMezera) && !text.contains('\0'),
            "v textu nezbylo podtržítko ani nula");

    // The typing surface's lines: each closed by CR LF, with no other line break in it.
    const RadkyTextu radky = rozdelNaRadky(text);
    vyzaduj(!radky.zacatky.empty() && radky.zacatky.front() == 0 &&
                radky.zacatky.back() == radky.text.size(),
            "řádky pokrývají celý text");
    for (std::size_t i = 0; i + 1 < radky.zacatky.size(); ++i) {
        const QByteArray radek =
            radky.text.sliced(radky.zacatky[i], radky.zacatky[i + 1] - radky.zacatky[i]);
        vyzaduj(radek.endsWith("\r\n") && radek.count('\r') == 1 && radek.count('\n') == 1,
                "každý řádek končí CR LF a jiný zlom nemá");
    }
    return 0;
}
