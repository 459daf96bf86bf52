// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/typing/TextKOpsani.h"

#include <algorithm>

namespace {

constexpr char CR = '\r';
constexpr char LF = '\n';

bool jeZlom(char znak)
{
    return znak == CR || znak == LF;
}

} // namespace

QByteArray seZobrazenymiMezerami(QByteArrayView text)
{
    QByteArray zobrazeny = text.toByteArray();
    std::replace(zobrazeny.begin(), zobrazeny.end(), ' ', ZobrazenaMezera);
    return zobrazeny;
}

QByteArray sMezerami(QByteArrayView zobrazeny)
{
    QByteArray text = zobrazeny.toByteArray();
    std::replace(text.begin(), text.end(), ZobrazenaMezera, ' ');
    return text;
}

RadkyTextu rozdelNaRadky(QByteArrayView text1250)
{
    // Only a lone CR or LF cuts the text: the stretch up to there is copied and the break
    // is put in whole.
    const char* const znaky = text1250.data();
    const qsizetype delka = text1250.size();
    RadkyTextu vysledek;
    QByteArray& text = vysledek.text;
    text.reserve(delka + 2);
    qsizetype zkopirovano = 0;
    qsizetype doplneno = 0; // bytes put in so far; positions run ahead of the input by this
    qsizetype i = 0;
    while (i < delka) {
        vysledek.zacatky.push_back(static_cast<std::int32_t>(i + doplneno));
        while (i < delka && !jeZlom(znaky[i]))
            ++i;
        if (i == delka)
            break;
        if (znaky[i] == CR && i + 1 < delka && znaky[i + 1] == LF) {
            i += 2;
            continue;
        }
        text.append(znaky + zkopirovano, i - zkopirovano);
        text.append("\r\n", 2);
        ++doplneno;
        zkopirovano = ++i;
    }
    text.append(znaky + zkopirovano, delka - zkopirovano);
    if (delka > 0 && !jeZlom(znaky[delka - 1]))
        text.append("\r\n", 2);
    vysledek.zacatky.push_back(static_cast<std::int32_t>(text.size()));
    return vysledek;
}
