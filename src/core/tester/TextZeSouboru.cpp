// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tester/TextZeSouboru.h"

#include "core/tester/KodovaniTextu.h"
#include "core/tester/TextTestu.h"
#include "core/typing/TextKOpsani.h"

namespace textTestu {

std::optional<testovySoubor::Test> zTestu(QByteArrayView obsahSouboru)
{
    std::optional<testovySoubor::Test> test = testovySoubor::cti(obsahSouboru);
    if (!test)
        return std::nullopt;
    // The text is cut at its first NUL, and only then does sMezerami turn the stored "_" back into
    // spaces.
    test->text = sMezerami(doKonceTextu(test->text));
    return test;
}

QByteArray doTestu(const NastaveniTestu& nastaveni, QByteArrayView text)
{
    // seZobrazenymiMezerami is the inverse of the reading in zTestu: spaces are stored as "_".
    return testovySoubor::zapis(nastaveni, seZobrazenymiMezerami(text));
}

Import zeSouboru(QByteArrayView obsahSouboru)
{
    // Cutting at the NUL comes first, so the encoding check and the conversion never see the bytes
    // after it.
    const QByteArrayView obsah = doKonceTextu(obsahSouboru);
    const std::optional<kodovaniTextu::Prevod> prevod = kodovaniTextu::zUtf8(obsah);
    Import import;
    import.text = importovanyText(prevod ? QByteArrayView(prevod->text) : obsah);
    // Only a converted UTF-8 file can have left-out characters; for a file read as Windows-1250
    // the message stays empty.
    if (prevod)
        import.zprava = kodovaniTextu::zpravaOVynechanych(prevod->vynechane);
    return import;
}

} // namespace textTestu
