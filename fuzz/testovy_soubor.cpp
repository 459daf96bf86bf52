// A ".tst" file as the tester opens it: the header read only where it is whole, the
// file written back from what was read is the same file, and the text shown ends at the
// first NUL with every space turned into "_".

#include "Vlastnost.h"

#include "core/tester/TestovySoubor.h"
#include "core/tester/TextTestu.h"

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

    QByteArray text = textTestu::doKonceTextu(test->text).toByteArray();
    textTestu::UpravMezery(text);
    const qsizetype nula = test->text.indexOf('\0');
    vyzaduj(text.size() == (nula < 0 ? test->text.size() : nula), "text končí první nulou");
    vyzaduj(!text.contains(' ') && !text.contains('\0'), "v textu nezbyla mezera ani nula");
    return 0;
}
