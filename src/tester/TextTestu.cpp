#include "tester/TextTestu.h"

#include <algorithm>

namespace textTestu {
namespace {

bool jeOddelovac(char znak)
{
    return znak == ' ' || znak == '_';
}

// The re-flowed text is the original with line breaks put in: whole stretches of the
// original are copied between two breaks, never one word at a time.
class Preformatovani {
public:
    explicit Preformatovani(QByteArrayView text) : m_text(text)
    {
        m_vystup.reserve(text.size() + text.size() / 4 + 2);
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
        m_vystup += m_text.sliced(m_zkopirovano);
        return std::move(m_vystup);
    }

private:
    // A line break before the character at `kde` of the original.
    void zlom(qsizetype kde)
    {
        m_vystup += m_text.sliced(m_zkopirovano, kde - m_zkopirovano);
        m_vystup += "\r\n";
        m_zkopirovano = kde;
    }

    QByteArrayView m_text;
    QByteArray m_vystup;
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

void UpravMezery(QByteArray& text)
{
    std::replace(text.begin(), text.end(), ' ', '_');
}

} // namespace textTestu
