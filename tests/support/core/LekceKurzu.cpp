// SPDX-License-Identifier: GPL-3.0-or-later
#include "LekceKurzu.h"

#include "core/platform/Cp1250.h"

namespace lekcekurzu {

namespace {

// The word a "Nové znaky:" line uses for the space.
const QString SlovoMezernik = QStringLiteral("mezerník");

bool maNoveZnaky(const osnovy::Cviceni& cviceni)
{
    // Only an information page whose text holds the marker anywhere starts a lesson.
    return cviceni.TypCviceni == osnovy::InformacniStranka &&
           cp1250::naUnicode(cviceni.TextCviceni).contains(NoveZnaky);
}

} // namespace

QStringList zavedZnaky(const QByteArray& textStranky, ZnakySady& zavedene)
{
    QStringList problemy;
    for (const QByteArray& radek : textStranky.split('\n')) {
        // trimmed drops the CR left by splitting on LF, and any spaces, so the marker must begin
        // the line after them.
        const QString obsah = cp1250::naUnicode(radek).trimmed();
        if (!obsah.startsWith(NoveZnaky))
            continue;
        for (const QString& slovo : obsah.mid(NoveZnaky.size()).split(u' ', Qt::SkipEmptyParts)) {
            // Only a one-character word is looked up; a longer word gets -1 and goes on the
            // problem list unless it is "mezerník".
            const int bajt = slovo.size() == 1 ? cp1250::bajt(slovo[0].unicode()) : -1;
            if (slovo == SlovoMezernik)
                zavedene.set(' ');
            else if (bajt >= 0)
                zavedene.set(static_cast<unsigned char>(bajt));
            else
                problemy.append(
                    QStringLiteral("\"%1\" in \"%2\" is not one character").arg(slovo, NoveZnaky));
        }
    }
    return problemy;
}

std::vector<Lekce> lekce(const zdrojkurzu::Kurz& kurz)
{
    std::vector<Lekce> vysledek;
    for (std::size_t i = 0; i < kurz.cviceni.size(); ++i) {
        const osnovy::Cviceni& cviceni = kurz.cviceni[i].cviceni;
        if (!maNoveZnaky(cviceni))
            continue;
        // A new lesson ends the previous one at its own page; the last lesson keeps the exercise
        // count as its end.
        if (!vysledek.empty())
            vysledek.back().konec = i;
        Lekce nova{i, kurz.cviceni.size(), {}};
        zavedZnaky(cviceni.TextCviceni, nova.nove);
        vysledek.push_back(nova);
    }
    return vysledek;
}

int vyskytu(const QByteArray& text, unsigned char znak)
{
    return static_cast<int>(text.count(static_cast<char>(znak)));
}

QString popisZnaku(unsigned char znak)
{
    // The byte is shown as two hex digits, padded with 0, as in "0a".
    return QStringLiteral("\"%1\" (0x%2)")
        .arg(cp1250::znak(znak))
        .arg(znak, 2, 16, QLatin1Char('0'));
}

} // namespace lekcekurzu
