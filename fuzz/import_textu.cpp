// SPDX-License-Identifier: GPL-3.0-or-later
// An imported text: up to the first NUL, re-flowed to lines of at most ten word
// characters, spaces as "_". The fast one-pass re-flow is checked against the rule
// written out word by word, and the import against the steps it fuses.

#include "Vlastnost.h"

#include "core/tester/TextTestu.h"
#include "core/typing/TextKOpsani.h"

#include <algorithm>

namespace {

bool jeOddelovac(char znak)
{
    return znak == ' ' || znak == '_';
}

// The re-flow as the rule says it, one word at a time.
QByteArray preformatujPoSlovech(QByteArrayView text)
{
    constexpr qsizetype sirka = textTestu::SirkaRadku;
    QByteArray vysledek;
    qsizetype naRadku = 0;
    auto zlom = [&] {
        vysledek += "\r\n";
        naRadku = 0;
    };
    qsizetype i = 0;
    while (true) {
        qsizetype konecSlova = i;
        while (konecSlova < text.size() && !jeOddelovac(text[konecSlova]))
            ++konecSlova;
        QByteArrayView slovo = text.sliced(i, konecSlova - i);
        if (slovo.size() > sirka - naRadku && slovo.size() <= sirka)
            zlom();
        while (slovo.size() > sirka - naRadku) {
            vysledek += slovo.first(sirka - naRadku);
            slovo = slovo.sliced(sirka - naRadku);
            zlom();
        }
        vysledek += slovo;
        naRadku += slovo.size();
        if (konecSlova == text.size())
            return vysledek;
        vysledek += text[konecSlova];
        i = konecSlova + 1;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t velikost)
{
    const QByteArray bajty = bajtyVstupu(data, velikost);
    const QByteArrayView text = textTestu::doKonceTextu(bajty);
    const QByteArray preformatovany = textTestu::preformatuj(text);
    vyzaduj(preformatovany == preformatujPoSlovech(text), "přeformátování podle pravidla");

    vyzaduj(textTestu::importovanyText(bajty) == preformatovany,
            "import je přeformátovaný text do první nuly");
    return 0;
}
