// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/course/ZdrojKurzu.h"

#include "core/platform/Cp1250.h"

#include <QStringDecoder>

#include <algorithm>
#include <cctype>

namespace zdrojkurzu {
namespace {

using osnovy::Cviceni;

// This is the header word; zapis() writes it and CteniZdroje::radek() recognises it as the first
// word of a line.
const QString SlovoCviceni = QStringLiteral("cviceni");
const QString SlovoBajty = QStringLiteral("bajty");
const QString SlovoZbytek = QStringLiteral("zbytek");
// Text lines are joined with CR LF inside a record. On writing, the text is split only on this
// pair; a lone CR or LF byte is escaped instead.
const QByteArray KonecRadku = "\r\n";

struct Parametr {
    QString nazev;
    std::uint32_t Cviceni::*pole;
    // `nejmene` is the lowest accepted value, while the highest is NejvetsiParametr for every
    // parameter.
    std::uint32_t nejmene;
};

struct DruhCviceni {
    QString nazev;
    std::uint8_t typ;
    std::vector<Parametr> parametry; // in the order a written exercise names them
};

const std::vector<DruhCviceni>& druhyCviceni()
{
    // Only the limit must be at least 1. `chyby` and `uhozu` both write Kriterium: the same field
    // takes its name from the exercise type.
    static const Parametr limit{QStringLiteral("limit"), &Cviceni::CasovyLimit, 1};
    static const Parametr chyby{QStringLiteral("chyby"), &Cviceni::Kriterium, 0};
    static const Parametr uhozu{QStringLiteral("uhozu"), &Cviceni::Kriterium, 0};
    static const Parametr penalizace{QStringLiteral("penalizace"), &Cviceni::UhozuZaChybu, 0};
    // Entry i has type i, which druhPodleTypu() relies on. Each parameter list matches the field
    // order of poleParametru(); for example, `rychlost-cas` gives limit, uhozu, penalizace, which
    // is CasovyLimit, Kriterium, UhozuZaChybu.
    static const std::vector<DruhCviceni> druhy = {
        {QStringLiteral("info"), osnovy::InformacniStranka, {}},
        {QStringLiteral("znaky"), osnovy::DrilZnaku, {}},
        {QStringLiteral("opis"), osnovy::Opis, {chyby}},
        {QStringLiteral("opis-cas"), osnovy::OpisSLimitem, {limit, chyby}},
        {QStringLiteral("rychlost"), osnovy::OpisNaRychlost, {uhozu, penalizace}},
        {QStringLiteral("rychlost-cas"),
         osnovy::OpakovanyOpisNaRychlost,
         {limit, uhozu, penalizace}},
    };
    return druhy;
}

const DruhCviceni* druhPodleNazvu(QStringView nazev)
{
    for (const DruhCviceni& druh : druhyCviceni())
        if (druh.nazev == nazev)
            return &druh;
    return nullptr;
}

const DruhCviceni& druhPodleTypu(std::uint8_t typ)
{
    // This is valid only for types 0 to 5, since at() throws beyond them. Callers check the type
    // or hold only regular exercises here.
    return druhyCviceni().at(typ);
}

QString nazvyParametru(const DruhCviceni& druh)
{
    QStringList nazvy;
    for (const Parametr& parametr : druh.parametry)
        nazvy.append(parametr.nazev);
    return nazvy.join(QStringLiteral(", "));
}

QString chybaHodnoty(const DruhCviceni& druh, const Parametr& parametr, const QString& hodnota)
{
    // A zero limit gets its own message instead of the general range message.
    if (parametr.pole == &Cviceni::CasovyLimit && hodnota == QLatin1String("0"))
        return QStringLiteral("Časový limit nesmí být 0: cvičení typu %1 by skončilo dřív, než "
                              "začne. Zadejte aspoň limit=1.")
            .arg(druh.nazev);
    return QStringLiteral("Parametr %1 musí být celé číslo od %2 do %3, ne „%4“.")
        .arg(parametr.nazev)
        .arg(parametr.nejmene)
        .arg(NejvetsiParametr)
        .arg(hodnota);
}

std::optional<std::uint32_t> cisloParametru(const Parametr& parametr, const QString& hodnota)
{
    bool ok = false;
    const uint cislo = hodnota.toUInt(&ok);
    // The digit check rejects what toUInt() would still accept, such as a sign or surrounding
    // blanks, while an empty value already fails toUInt(). A value like "007" passes as 7.
    const bool jenCislice =
        std::all_of(hodnota.begin(), hodnota.end(), [](QChar z) { return z >= u'0' && z <= u'9'; });
    if (!ok || !jenCislice || cislo < parametr.nejmene || cislo > NejvetsiParametr)
        return std::nullopt;
    return cislo;
}

// ---- reading -------------------------------------------------------------------------

class CteniZdroje {
public:
    PrectenyZdroj precti(const QByteArray& utf8);

private:
    void radek(const QString& text);
    void zahlavi(const QStringList& slova);
    void zacniZbytek(const QStringList& slova);
    void radekTextu(QStringView obsah);
    bool nastavParametr(const DruhCviceni& druh, const QString& slovo, std::vector<bool>& zadan);
    void ukonciBlok();
    void chyba(const QString& text) { chyba(m_radek, text); }
    void chyba(int radek, const QString& text) { m_vysledek.chyby.push_back({radek, text}); }

    enum class Blok { Zadny, Cviceni, Surovy, Zbytek, Vynechany };

    PrectenyZdroj m_vysledek;
    // This is the 1-based number of the line being read; chyba() attaches it to each message.
    int m_radek = 0;
    Blok m_blok = Blok::Zadny;
    // This is set by the first `zbytek` line even when it is rejected, so every later header and a
    // second `zbytek` are reported.
    bool m_poZbytku = false;
    CviceniKurzu m_cviceni;
    // This is true only when a header passed all its checks. ukonciBlok() uses it to decide
    // whether to add the exercise's value checks.
    bool m_zahlaviBezChyb = false;
    // These are the current block's lines, already converted to Windows-1250 bytes, waiting for
    // ukonciBlok() to join them.
    QList<QByteArray> m_text;
};

PrectenyZdroj CteniZdroje::precti(const QByteArray& utf8)
{
    QByteArrayView zbyva = utf8;
    // A UTF-8 byte order mark is skipped only at the very start of the source.
    if (zbyva.startsWith("\xEF\xBB\xBF"))
        zbyva = zbyva.sliced(3);
    int cislo = 0;
    while (!zbyva.isEmpty()) {
        // Lines are split on LF, and a CR before it is dropped, so CR LF and LF sources read the
        // same. A final line without a break is still read, and a trailing break adds no empty
        // line.
        const qsizetype konec = zbyva.indexOf('\n');
        QByteArrayView radekUtf8 = konec < 0 ? zbyva : zbyva.first(konec);
        zbyva = konec < 0 ? QByteArrayView() : zbyva.sliced(konec + 1);
        if (radekUtf8.endsWith('\r'))
            radekUtf8.chop(1);
        m_radek = ++cislo;
        // A fresh decoder for each line keeps one line's bad bytes from affecting the next. A line
        // that fails to decode is reported and contributes nothing.
        QStringDecoder dekoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        QString text = dekoder(radekUtf8);
        if (dekoder.hasError())
            chyba(QStringLiteral("Řádek není zapsán v kódování UTF-8."));
        else
            radek(text.normalized(QString::NormalizationForm_C));
    }
    // The last open block is closed here, since no further header will do it.
    ukonciBlok();
    // An exercise's own problems are found when its block ends, after its text lines.
    std::stable_sort(m_vysledek.chyby.begin(), m_vysledek.chyby.end(),
                     [](const ChybaZdroje& a, const ChybaZdroje& b) { return a.radek < b.radek; });
    return std::move(m_vysledek);
}

void CteniZdroje::radek(const QString& text)
{
    // Leading blanks are skipped, so indented text lines, headers and comments are all accepted.
    qsizetype zacatek = 0;
    while (zacatek < text.size() && text[zacatek].isSpace())
        ++zacatek;
    const QStringView obsah = QStringView(text).mid(zacatek);
    if (obsah.isEmpty() || obsah.startsWith(u'#'))
        return;
    if (obsah.startsWith(u'|')) {
        // Only one space after the bar is the separator, and any further spaces belong to the
        // text. For example, "|  a" gives " a", and a bare "|" gives an empty line.
        radekTextu(obsah.mid(obsah.startsWith(u"| ") ? 2 : 1));
        return;
    }
    // simplified() collapses runs of blanks, so the words split cleanly. The first word is never
    // empty, since `obsah` starts with a non-blank.
    const QStringList slova = obsah.toString().simplified().split(QLatin1Char(' '));
    if (slova.constFirst() == SlovoCviceni)
        zahlavi(slova);
    else if (slova.constFirst() == SlovoZbytek)
        zacniZbytek(slova);
    else
        chyba(QStringLiteral("Nerozumím řádku. Čekám „cviceni N typ …“, řádek textu začínající "
                             "znakem „|“, komentář začínající „#“ nebo prázdný řádek."));
}

void CteniZdroje::zahlavi(const QStringList& slova)
{
    // A header first closes the previous block, which files that exercise into the course.
    ukonciBlok();
    // Every header, even a rejected one, ends up pushed by ukonciBlok(), so this is the header's
    // position. For example, after two headers the next must be numbered 3.
    const int ocekavane = static_cast<int>(m_vysledek.kurz.cviceni.size()) + 1;
    // Even an exercise that cannot be understood keeps its place, so the numbers of the
    // following ones are checked as written.
    m_cviceni = CviceniKurzu{ocekavane, m_radek, {}, std::nullopt};
    // Each early return below leaves this false, so ukonciBlok() does not pile value checks onto
    // an exercise whose header already failed.
    m_zahlaviBezChyb = false;
    m_blok = Blok::Cviceni;
    if (m_poZbytku) {
        chyba(QStringLiteral("Za blokem „zbytek“ už žádné cvičení být nesmí."));
        return;
    }
    if (slova.size() < 3) {
        chyba(QStringLiteral("Řádek cvičení má tvar „cviceni N typ parametry…“, tady chybí %1.")
                  .arg(slova.size() < 2 ? QStringLiteral("číslo a typ") : QStringLiteral("typ")));
        return;
    }
    bool zahlaviBezChyb = true;
    // The number is compared as text, so "01" is rejected even where 1 is expected.
    if (slova[1] != QString::number(ocekavane)) {
        chyba(QStringLiteral("Tady má být cvičení číslo %1, ne „%2“: cvičení se číslují 1, 2, 3, … "
                             "bez vynechání.")
                  .arg(ocekavane)
                  .arg(slova[1]));
        zahlaviBezChyb = false;
    }
    const QStringList parametry = slova.mid(3);
    if (slova[2] == SlovoBajty) {
        // A raw block is still collected when stray parameters are reported; its lines become the
        // record bytes as they are.
        m_blok = Blok::Surovy;
        if (!parametry.isEmpty())
            chyba(QStringLiteral("Cvičení zapsané po bajtech nemá parametry."));
        return;
    }
    const DruhCviceni* druh = druhPodleNazvu(slova[2]);
    // An unknown type leaves the block as an exercise of type 0, and its text lines are still
    // read.
    if (!druh) {
        QStringList nazvy;
        for (const DruhCviceni& d : druhyCviceni())
            nazvy.append(d.nazev);
        nazvy.append(SlovoBajty);
        chyba(QStringLiteral("Neznámý typ cvičení „%1“. Známé typy: %2.")
                  .arg(slova[2], nazvy.join(QStringLiteral(", "))));
        return;
    }
    m_cviceni.cviceni.TypCviceni = druh->typ;
    std::vector<bool> zadan(druh->parametry.size(), false);
    for (const QString& slovo : parametry)
        zahlaviBezChyb = nastavParametr(*druh, slovo, zadan) && zahlaviBezChyb;
    for (std::size_t i = 0; i < zadan.size(); ++i) {
        if (!zadan[i]) {
            chyba(QStringLiteral("Chybí parametr %1: cvičení typu %2 má parametry %3.")
                      .arg(druh->parametry[i].nazev, druh->nazev, nazvyParametru(*druh)));
            zahlaviBezChyb = false;
        }
    }
    m_zahlaviBezChyb = zahlaviBezChyb;
}

bool CteniZdroje::nastavParametr(const DruhCviceni& druh, const QString& slovo,
                                 std::vector<bool>& zadan)
{
    const qsizetype rovnitko = slovo.indexOf(QLatin1Char('='));
    // Without an `=`, left(-1) yields the whole word. The lookup then uses the whole word, but the
    // missing `=` is reported first.
    const QString nazev = slovo.left(rovnitko);
    const auto parametr = std::find_if(druh.parametry.begin(), druh.parametry.end(),
                                       [&](const Parametr& p) { return p.nazev == nazev; });
    if (rovnitko < 0) {
        chyba(QStringLiteral("Parametr „%1“ nemá tvar název=hodnota.").arg(slovo));
    } else if (parametr == druh.parametry.end()) {
        chyba(druh.parametry.empty()
                  ? QStringLiteral("Cvičení typu %1 nemá žádné parametry.").arg(druh.nazev)
                  : QStringLiteral("Cvičení typu %1 nemá parametr „%2“, jen %3.")
                        .arg(druh.nazev, nazev, nazvyParametru(druh)));
    } else if (zadan[parametr - druh.parametry.begin()]) {
        // The first value given is kept, and only the repeated one is reported.
        chyba(QStringLiteral("Parametr %1 je zadán dvakrát.").arg(nazev));
    } else {
        // The parameter counts as given even when its value is rejected. This avoids a second
        // message saying it is missing.
        zadan[parametr - druh.parametry.begin()] = true;
        const QString hodnota = slovo.mid(rovnitko + 1);
        if (const std::optional<std::uint32_t> cislo = cisloParametru(*parametr, hodnota)) {
            m_cviceni.cviceni.*(parametr->pole) = *cislo;
            return true;
        }
        chyba(chybaHodnoty(druh, *parametr, hodnota));
    }
    return false;
}

void CteniZdroje::zacniZbytek(const QStringList& slova)
{
    ukonciBlok();
    // A rejected `zbytek` line starts a skipped block, so the lines under it are read for errors
    // but then dropped.
    m_blok = Blok::Vynechany;
    if (slova.size() > 1)
        chyba(QStringLiteral("Řádek „zbytek“ stojí sám, bez dalších slov."));
    else if (m_poZbytku)
        chyba(QStringLiteral("Blok „zbytek“ smí být jen jeden."));
    else
        m_blok = Blok::Zbytek;
    m_poZbytku = true;
}

void CteniZdroje::radekTextu(QStringView obsah)
{
    if (m_blok == Blok::Zadny) {
        chyba(QStringLiteral("Řádek textu patří pod řádek „cviceni N typ …“."));
        // After the first stray text line, the rest up to the next header are dropped without
        // further messages.
        m_blok = Blok::Vynechany;
        return;
    }
    QByteArray bajty;
    // Taking code points makes a character outside the basic plane one entry, so the error below
    // shows it whole.
    const QList<uint> znaky = obsah.toUcs4();
    auto jeHex = [&](qsizetype i) {
        // Only ASCII values reach isxdigit(), which keeps its argument in the range the C library
        // accepts.
        return i < znaky.size() && znaky[i] < 0x80 && std::isxdigit(static_cast<int>(znaky[i]));
    };
    auto hodnotaHex = [&](qsizetype i) {
        const uint z = znaky[i];
        // Setting bit 0x20 lowers an ASCII letter. For example, 'B' (0x42) becomes 'b', giving 11.
        return z <= '9' ? z - '0' : (z | 0x20) - 'a' + 10;
    };
    for (qsizetype i = 0; i < znaky.size(); ++i) {
        const char32_t znak = znaky[i];
        if (znak == u'\\') {
            // Two backslashes give one backslash byte, and a backslash followed by x and two hex
            // digits gives that byte. For example, "\x4A" gives 0x4A.
            if (i + 1 < znaky.size() && znaky[i + 1] == u'\\') {
                bajty.append('\\');
                i += 1;
            } else if (i + 1 < znaky.size() && znaky[i + 1] == u'x' && jeHex(i + 2) &&
                       jeHex(i + 3)) {
                bajty.append(static_cast<char>(hodnotaHex(i + 2) * 16 + hodnotaHex(i + 3)));
                i += 3;
            } else {
                // A lone backslash is reported and dropped, and the character after it is read as
                // usual.
                chyba(QStringLiteral("Zpětné lomítko uvozuje jen „\\\\“ (zpětné lomítko) nebo "
                                     "„\\xHH“ (bajt šestnáctkově). Samotné zpětné lomítko "
                                     "zapište jako „\\\\“."));
            }
            continue;
        }
        const int bajt = cp1250::bajt(znak);
        if (bajt < 0) {
            chyba(QStringLiteral("Znak „%1“ (U+%2) nelze zapsat v kódování Windows-1250.")
                      .arg(QString::fromUcs4(&znak, 1), QString::number(static_cast<uint>(znak), 16)
                                                            .toUpper()
                                                            .rightJustified(4, u'0')));
            continue;
        }
        bajty.append(static_cast<char>(bajt));
    }
    // A line with errors is still kept, so the block's line count and following text stay in
    // place.
    m_text.append(bajty);
}

void CteniZdroje::ukonciBlok()
{
    // Lines are joined with no break after the last one, so a one-line text has no CR LF and an
    // empty block gives empty text.
    const QByteArray text = m_text.join(KonecRadku);
    m_text.clear();
    switch (m_blok) {
    case Blok::Cviceni:
        m_cviceni.cviceni.TextCviceni = text;
        // The value checks are reported at the header's line, not at the end of the text.
        if (m_zahlaviBezChyb)
            for (const QString& problem : chybyCviceni(m_cviceni.cviceni))
                chyba(m_cviceni.radek, problem);
        // The exercise is filed even with errors, so later headers keep their expected numbers.
        m_vysledek.kurz.cviceni.push_back(m_cviceni);
        break;
    case Blok::Surovy:
        m_cviceni.surovyZaznam = text;
        m_vysledek.kurz.cviceni.push_back(m_cviceni);
        break;
    case Blok::Zbytek:
        m_vysledek.kurz.zbytek = text;
        break;
    case Blok::Vynechany:
    case Blok::Zadny:
        break;
    }
    // This resets the block state before the caller sets the next one.
    m_blok = Blok::Zadny;
}

// ---- writing -------------------------------------------------------------------------

bool potrebujeUnik(unsigned char bajt)
{
    // Control characters, bytes the code page leaves undefined, and the invisible no-break
    // space and soft hyphen would be lost or misread in an editor.
    return bajt < 0x20 || bajt == 0x7F || bajt == 0xA0 || bajt == 0xAD ||
           cp1250::znak(bajt).category() == QChar::Other_Control;
}

QString radekZdroje(QByteArrayView radek)
{
    // Trailing blanks are written as \x20 escapes. For example, the bytes "ab  " become
    // "ab\x20\x20".
    qsizetype konecTextu = radek.size();
    while (konecTextu > 0 && radek[konecTextu - 1] == ' ')
        --konecTextu; // trailing blanks would vanish in many editors
    QString vysledek;
    for (qsizetype i = 0; i < radek.size(); ++i) {
        const auto bajt = static_cast<unsigned char>(radek[i]);
        // The backslash is doubled so that radekTextu() reads it back as a single byte and not as
        // an escape.
        if (bajt == '\\')
            vysledek += QStringLiteral("\\\\");
        else if (potrebujeUnik(bajt) || i >= konecTextu)
            vysledek +=
                QStringLiteral("\\x") + QString::number(bajt, 16).toUpper().rightJustified(2, u'0');
        else
            vysledek += cp1250::znak(bajt);
    }
    return vysledek;
}

void zapisText(QString& cil, const QByteArray& text)
{
    // Empty text writes no lines at all, which reads back as empty text. Text "\r\n" instead
    // writes two bare bars, which are joined back into "\r\n".
    if (text.isEmpty())
        return;
    QByteArrayView zbyva = text;
    while (true) {
        const qsizetype konec = zbyva.indexOf(KonecRadku);
        const QByteArrayView radek = konec < 0 ? zbyva : zbyva.first(konec);
        // An empty line is written as a bare bar, with no separator space, which radekTextu()
        // reads back as empty.
        cil += radek.isEmpty() ? QStringLiteral("|\n")
                               : QStringLiteral("| ") + radekZdroje(radek) + u'\n';
        if (konec < 0)
            break;
        zbyva = zbyva.sliced(konec + KonecRadku.size());
    }
}

} // namespace

QByteArray CviceniKurzu::zaznam() const
{
    // Raw bytes go back exactly as they were read or written. Anything else is rebuilt from the
    // type, the parameters and the text.
    return surovyZaznam ? *surovyZaznam : osnovy::zaznamCviceni(cviceni);
}

PrectenyZdroj precti(const QByteArray& utf8)
{
    return CteniZdroje().precti(utf8);
}

QByteArray zapis(const Kurz& kurz)
{
    QString zdroj;
    for (std::size_t i = 0; i < kurz.cviceni.size(); ++i) {
        const CviceniKurzu& cviceni = kurz.cviceni[i];
        if (i > 0)
            zdroj += u'\n';
        // Exercises are numbered by their position, not by their stored `cislo`, so the written
        // source always counts 1, 2, 3 and reads back without number errors.
        zdroj += SlovoCviceni + u' ' + QString::number(i + 1) + u' ';
        if (cviceni.surovyZaznam) {
            zdroj += SlovoBajty + u'\n';
            zapisText(zdroj, *cviceni.surovyZaznam);
            continue;
        }
        // Only regular exercises reach this point. precti() and rozloz() leave a type of 6 and
        // above only in raw records.
        const DruhCviceni& druh = druhPodleTypu(cviceni.cviceni.TypCviceni);
        zdroj += druh.nazev;
        for (const Parametr& parametr : druh.parametry)
            zdroj +=
                QStringLiteral(" %1=%2").arg(parametr.nazev).arg(cviceni.cviceni.*(parametr.pole));
        zdroj += u'\n';
        zapisText(zdroj, cviceni.cviceni.TextCviceni);
    }
    // An empty `zbytek` writes no block, and reading without one leaves `zbytek` empty, so both
    // directions agree.
    if (!kurz.zbytek.isEmpty()) {
        zdroj += u'\n' + SlovoZbytek + u'\n';
        zapisText(zdroj, kurz.zbytek);
    }
    return zdroj.toUtf8();
}

QByteArray preloz(const Kurz& kurz)
{
    std::vector<QByteArray> zaznamy;
    zaznamy.reserve(kurz.cviceni.size());
    for (const CviceniKurzu& cviceni : kurz.cviceni)
        zaznamy.push_back(cviceni.zaznam());
    // The records are written in course order, and `zbytek` follows them unread.
    return osnovy::zapisOsnovy(zaznamy, kurz.zbytek);
}

Kurz rozloz(const QByteArray& osnovyDat)
{
    osnovy::RozlozeneOsnovy rozlozene = osnovy::rozlozOsnovy(osnovyDat);
    Kurz kurz;
    kurz.zbytek = rozlozene.zbytek;
    for (QByteArray& zaznam : rozlozene.zaznamy) {
        CviceniKurzu cviceni;
        // Records are numbered by their position in the file, starting at 1.
        cviceni.cislo = static_cast<int>(kurz.cviceni.size()) + 1;
        const std::optional<Cviceni> pravidelne = osnovy::cviceniZeZaznamu(zaznam);
        // An exercise is kept structured only when it passes every check; any other record stays
        // raw. Then zapis() followed by precti() and preloz() reproduces the file's bytes. For
        // example, a type 3 record with limit 0 is written as a `bajty` block.
        if (pravidelne && chybyCviceni(*pravidelne).isEmpty())
            cviceni.cviceni = *pravidelne;
        else
            cviceni.surovyZaznam = std::move(zaznam);
        kurz.cviceni.push_back(std::move(cviceni));
    }
    return kurz;
}

QStringList chybyCviceni(const Cviceni& cviceni)
{
    QStringList chyby;
    if (cviceni.TypCviceni > osnovy::OpakovanyOpisNaRychlost)
        return {QStringLiteral("Typ cvičení %1 program nezná.").arg(cviceni.TypCviceni)};
    const DruhCviceni& druh = druhPodleTypu(cviceni.TypCviceni);
    for (const Parametr& parametr : druh.parametry) {
        const std::uint32_t hodnota = cviceni.*(parametr.pole);
        if (hodnota < parametr.nejmene || hodnota > NejvetsiParametr)
            chyby.append(chybaHodnoty(druh, parametr, QString::number(hodnota)));
    }
    // Only an information page may be left without text.
    if (cviceni.TypCviceni != osnovy::InformacniStranka && cviceni.TextCviceni.isEmpty())
        chyby.append(QStringLiteral("Cvičení typu %1 nemá žádný text.").arg(druh.nazev));
    const qsizetype zobrazeno = delkaZobrazenehoTextu(cviceni.TextCviceni);
    // Only the copy types are limited, because only they are shown in the copy window.
    if (osnovy::jeOpis(cviceni.TypCviceni) && zobrazeno > NejdelsiZobrazenyText)
        chyby.append(
            QStringLiteral("Text k opsání je příliš dlouhý: okno opisu z něj ukáže %1 znaků "
                           "včetně zalomení řádků (CR LF), vejde se nejvýš %2.")
                .arg(zobrazeno)
                .arg(NejdelsiZobrazenyText));
    return chyby;
}

qsizetype delkaZobrazenehoTextu(const QByteArray& text)
{
    qsizetype delka = 0;
    // Starting true makes empty text measure 0, with no closing break added.
    bool konciZlomem = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        konciZlomem = text[i] == '\r' || text[i] == '\n';
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        // A break counts 2, whether it is CR LF, a lone CR or a lone LF; any other byte counts 1.
        // For example, "ab\r\ncd" gives 6, and 8 once the closing break is added below.
        delka += konciZlomem ? 2 : 1;
    }
    // Text that does not end in a break gets 2 more for the break the window shows after it. So
    // "ab\r\n" measures 4 and "ab" also measures 4.
    return konciZlomem ? delka : delka + 2;
}

} // namespace zdrojkurzu
