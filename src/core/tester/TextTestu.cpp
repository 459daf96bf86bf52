// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tester/TextTestu.h"

#include <cstring>

namespace textTestu {
namespace {

bool jeOddelovac(char znak)
{
    return znak == ' ' || znak == '_';
}

// The re-flowed text is the original with line breaks put in: whole stretches of the
// original are copied between two breaks, never one word at a time, straight into a
// buffer that is large enough from the start.
class Preformatovani {
public:
    explicit Preformatovani(QByteArrayView text) : m_text(text)
    {
        // Two neighbouring lines hold at least eleven word characters and two separators,
        // so there are at most two breaks (four bytes) in every thirteen characters.
        m_vystup.resize(text.size() + text.size() / 2 + 4);
        m_cil = m_vystup.data();
    }

    // Places the word of `delka` characters that starts at `zacatek`.
    void umistiSlovo(qsizetype zacatek, qsizetype delka)
    {
        const qsizetype volno = SirkaRadku - m_naRadku;
        if (delka <= volno) {
            m_naRadku += delka;
            return;
        }
        if (delka <= SirkaRadku) {
            zlom(zacatek);
            m_naRadku = delka;
            return;
        }
        // Too long for any line: what is left of this line, then pieces of a whole line.
        qsizetype kde = zacatek + volno;
        qsizetype zbyva = delka - volno;
        zlom(kde);
        while (zbyva > SirkaRadku) {
            kde += SirkaRadku;
            zbyva -= SirkaRadku;
            zlom(kde);
        }
        m_naRadku = zbyva;
    }

    QByteArray dokonci()
    {
        zkopirujDo(m_text.size());
        m_vystup.truncate(m_cil - m_vystup.data());
        return std::move(m_vystup);
    }

private:
    // A line break before the character at `kde` of the original.
    void zlom(qsizetype kde)
    {
        zkopirujDo(kde);
        *m_cil++ = '\r';
        *m_cil++ = '\n';
    }

    void zkopirujDo(qsizetype kde)
    {
        const qsizetype delka = kde - m_zkopirovano;
        if (delka == 0)
            return;
        std::memcpy(m_cil, m_text.data() + m_zkopirovano, static_cast<std::size_t>(delka));
        m_cil += delka;
        m_zkopirovano = kde;
    }

    QByteArrayView m_text;
    QByteArray m_vystup;
    char* m_cil;
    qsizetype m_zkopirovano = 0;
    qsizetype m_naRadku = 0; // word characters on the current line
};

} // namespace

QByteArrayView doKonceTextu(QByteArrayView bajty)
{
    const qsizetype nula = bajty.indexOf('\0');
    return nula < 0 ? bajty : bajty.first(nula);
}

QByteArray preformatuj(QByteArrayView text)
{
    Preformatovani preformatovani(text);
    qsizetype zacatekSlova = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (jeOddelovac(text[i])) {
            preformatovani.umistiSlovo(zacatekSlova, i - zacatekSlova);
            zacatekSlova = i + 1;
        }
    }
    preformatovani.umistiSlovo(zacatekSlova, text.size() - zacatekSlova);
    return preformatovani.dokonci();
}

QByteArray importovanyText(QByteArrayView bajty)
{
    return preformatuj(doKonceTextu(bajty));
}

} // namespace textTestu
