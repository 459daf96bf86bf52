// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/exam/TextyZkousky.h"

#include "core/course/UmisteniKurzu.h"
#include "core/keyboard/ZnakyKlaves.h"
#include "core/platform/ChybaSouboru.h"
#include "core/platform/Cp1250.h"
#include "core/platform/Soubory.h"

#include <QSet>
#include <QStringDecoder>

#include <algorithm>

namespace zkouska {

namespace {

// Each paragraph in TextZkousky::text is closed by these two bytes, and znaku subtracts them.
const QByteArray KonecRadku = QByteArrayLiteral("\r\n");

QString chybaNaRadku(qsizetype radek, const QString& popis)
{
    return QStringLiteral("Řádek %1: %2.").arg(radek).arg(popis);
}

} // namespace

qsizetype TextZkousky::znaku() const
{
    // "ab\r\ncd\r\n" is 8 bytes with 2 breaks of 2 bytes each, so 4 characters are typed.
    return text.size() - text.count(KonecRadku) * KonecRadku.size();
}

RozborTextu rozeberTexty(QByteArrayView utf8)
{
    // The whole buffer is decoded in one call; any invalid UTF-8 rejects the file and returns no
    // texts at all.
    QStringDecoder dekoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString obsah = dekoder(utf8);
    if (dekoder.hasError())
        return {{}, QStringLiteral("Soubor není v kódování UTF-8.")};

    RozborTextu rozbor;
    QSet<QString> nazvy;
    // Closes the latest text: one with no paragraph is an error reported on the line where the
    // next title or the end of the file was reached; returns true when no error has been recorded.
    const auto uzavri = [&](qsizetype radek) {
        if (!rozbor.texty.empty() && rozbor.texty.back().text.isEmpty())
            rozbor.chyba = chybaNaRadku(radek, QStringLiteral("text „%1“ nemá žádný odstavec")
                                                   .arg(rozbor.texty.back().nazev));
        return rozbor.chyba.isEmpty();
    };
    qsizetype cislo = 0;
    // Lines are split at LF and trimmed, which also removes the CR of CR LF line endings; cislo
    // counts every line from 1, skipped ones included, so messages name the file's own lines.
    for (QStringView radek : QStringView(obsah).split(u'\n')) {
        ++cislo;
        radek = radek.trimmed();
        if (radek.isEmpty() || radek.startsWith(u'#'))
            continue;
        if (radek.startsWith(u'=')) {
            if (!uzavri(cislo))
                return {{}, rozbor.chyba};
            const QString nazev = radek.mid(1).trimmed().toString();
            if (nazev.isEmpty())
                return {{}, chybaNaRadku(cislo, QStringLiteral("text nemá název"))};
            // Titles must be unique, because the history tells the texts apart only by their
            // titles.
            if (nazvy.contains(nazev))
                return {{}, chybaNaRadku(cislo, QStringLiteral("název „%1“ už má jiný text").arg(nazev))};
            nazvy.insert(nazev);
            rozbor.texty.push_back({nazev, {}});
            continue;
        }
        if (rozbor.texty.empty())
            return {{}, chybaNaRadku(cislo, QStringLiteral("odstavec před názvem prvního textu"))};
        bool vseZakodovano = true;
        // vseZakodovano turns false when a character has no byte in Windows-1250.
        const QByteArray odstavec = cp1250::zUnicode(radek, &vseZakodovano);
        const auto nelzeNapsat = [](char znak) {
            return klavesnice::klavesyZnaku(static_cast<unsigned char>(znak)).empty();
        };
        // Each byte must have at least one key in klavesyZnaku; otherwise the exam would ask for a
        // character that cannot be typed.
        if (!vseZakodovano || std::ranges::any_of(odstavec, nelzeNapsat))
            return {{}, chybaNaRadku(cislo, QStringLiteral("znak, který na české klávesnici "
                                                           "nelze napsat"))};
        // A paragraph becomes one line of the typing text, closed by CR LF.
        rozbor.texty.back().text += odstavec + KonecRadku;
    }
    // The end of the file closes the last text; cislo then holds the number of the last line.
    if (!uzavri(cislo))
        return {{}, rozbor.chyba};
    if (rozbor.texty.empty())
        return {{}, QStringLiteral("Soubor neobsahuje žádný text.")};
    return rozbor;
}

QString cestaTextu()
{
    return osnovy::najdiDatovySoubor(NazevSouboruTextu, osnovy::slozkyInstalovanehoKurzu());
}

std::vector<TextZkousky> nactiTexty()
{
    const QString cesta = cestaTextu();
    const QString cinnost = QStringLiteral("Nelze načíst soubor se zkouškovými texty");
    // An empty path means the file was found nowhere, so the error names it by its installed
    // relative name.
    if (cesta.isEmpty())
        throw ChybaSouboru::sDuvodem(cinnost, QStringLiteral("tukal/") + NazevSouboruTextu,
                                     QStringLiteral("Soubor chybí, Ťukal je nainstalován "
                                                    "neúplně."));
    // The first error found stops the parse, and the thrown error carries the file's path and that
    // Czech sentence.
    RozborTextu rozbor = rozeberTexty(soubory::nactiCely(cesta));
    if (!rozbor.chyba.isEmpty())
        throw ChybaSouboru::sDuvodem(cinnost, cesta, rozbor.chyba);
    return std::move(rozbor.texty);
}

} // namespace zkouska
