#include "tester/TextTestu.h"

namespace textTestu {
namespace {

bool jeOddelovac(char znak)
{
    return znak == ' ' || znak == '_';
}

// Places one word on the lines being built, `naRadku` word characters being on the
// current line already.
void umistiSlovo(QByteArray& vystup, QByteArrayView slovo, qsizetype& naRadku)
{
    const qsizetype volno = SirkaRadku - naRadku;
    if (slovo.size() <= volno) {
        vystup += slovo;
        naRadku += slovo.size();
        return;
    }
    if (slovo.size() <= SirkaRadku) {
        vystup += "\r\n";
        vystup += slovo;
        naRadku = slovo.size();
        return;
    }
    vystup += slovo.first(volno);
    vystup += "\r\n";
    slovo = slovo.sliced(volno);
    while (slovo.size() > SirkaRadku) {
        vystup += slovo.first(SirkaRadku);
        vystup += "\r\n";
        slovo = slovo.sliced(SirkaRadku);
    }
    vystup += slovo;
    naRadku = slovo.size();
}

} // namespace

QByteArrayView doKonceTextu(QByteArrayView bajty)
{
    const qsizetype nula = bajty.indexOf('\0');
    return nula < 0 ? bajty : bajty.first(nula);
}

QByteArray preformatuj(QByteArrayView text)
{
    QByteArray vystup;
    // Each line break adds two bytes to at least ten.
    vystup.reserve(text.size() + text.size() / 5 + 2);
    qsizetype naRadku = 0;
    qsizetype zacatekSlova = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool konec = i == text.size();
        if (!konec && !jeOddelovac(text[i]))
            continue;
        umistiSlovo(vystup, text.sliced(zacatekSlova, i - zacatekSlova), naRadku);
        if (!konec)
            vystup += text[i];
        zacatekSlova = i + 1;
    }
    return vystup;
}

void UpravMezery(QByteArray& text)
{
    text.replace(' ', '_');
}

} // namespace textTestu
