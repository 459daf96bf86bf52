// SPDX-License-Identifier: GPL-3.0-or-later
// The course that ships with Ťukal (data/kurz.txt) read through the course compiler and
// held to the rules that make it a course one can learn from: every exercise runs, a
// learner is never asked for a character that no earlier lesson introduced or that the
// keyboard cannot type, every new character is typed often enough in its lesson and the
// next one, every speed level above 100 strokes per minute has texts enough not to be
// learnt by heart, a timed text lasts as long as its time limit and no timed exercise is
// so slow that a steady beginner's pauses become errors, the lessons are sentences rather
// than lists of names, the lessons come in an order that lets the learner type real Czech
// words early (measured on a file of Czech prose), every finger an information page names
// is the finger the keyboard guide names, and the Czech hunspell dictionary knows every
// word but those of a short list. Whether pages, lines and drills
// suit their windows is checked against the real windows in tst_kurz_okna.
//
// Conventions of the source that this relies on (documented at the top of data/kurz.txt):
// lessons as LekceKurzu.h describes them, and for the order of the lessons every
// information page that begins "Lekce " (reviews too); a finger as the keyboard guide words it
// ("levým ukazováčkem") applies to the keys written as words of one character before it
// on the same line, back to the previous finger and the punctuation that closes it.
// Lower-case a to z are not taken for
// keys there, since "a", "i", "s" are also Czech words; letter keys are written in
// capitals, as on the keycaps.

#include "Cekani.h"
#include "LekceKurzu.h"
#include "core/course/Osnovy.h"
#include "core/course/ZdrojKurzu.h"
#include "core/keyboard/ZnakyKlaves.h"
#include "core/platform/Cp1250.h"
#include "core/typing/UhozyZnaku.h"

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <map>
#include <set>

namespace {

using lekcekurzu::popisZnaku;
using lekcekurzu::ZnakySady;
using osnovy::Cviceni;

// Every new character is typed at least this often in the copy texts of the lesson that
// introduces it and of the next one, spread over at least this many texts.
constexpr int NejmeneVyskytu = 50;
constexpr int NejmeneTextuSeZnakem = 3;
// Above this speed every level has at least this many texts, so that what grows is the
// learner's speed and not their memory of one text; a learner who needs several
// attempts still meets texts they have not typed.
constexpr std::uint32_t RychlostSVlastnimiTexty = 100;
constexpr std::size_t NejmeneTextuNaUroven = 8;
// A pause of 1.5 s after a correct key is an error in every copy exercise, so a timed
// exercise that asked for less than this would make a steady beginner's pauses errors.
constexpr qint64 NejmensiMerenaRychlost = 45;
// Names capitalised inside sentences make at most this share of the words of the lessons
// (the exercises below RychlostSVlastnimiTexty): a lesson is practice in Czech, not a list
// of names.
constexpr double NejvicJmen = 0.08;
// The letters learnt before the first capital type at least this share of the running
// words of Czech prose, and the letters of the first half of the lessons this share.
constexpr double SlovPredVelkymiPismeny = 0.60;
constexpr double SlovVPrvniPolovine = 0.90;

bool jeMezera(unsigned char znak)
{
    return znak == ' ';
}

bool jeKonecRadku(unsigned char znak)
{
    return znak == '\r' || znak == '\n';
}

QList<QByteArray> radky(const QByteArray& text)
{
    return text.split('\n');
}

// Strokes a learner gets for typing the text once; a space is 1 stroke.
int uhozyTextu(const QByteArray& text)
{
    int uhozy = 0;
    for (const char c : text) {
        const auto znak = static_cast<unsigned char>(c);
        uhozy += jeMezera(znak) ? 1 : UhozyZnaku(znak);
    }
    return uhozy;
}

// "levým malíčkem" and so on, taken from the guide's own messages.
struct JmenoPrstu {
    QString slova;
    klavesnice::Prst prst;
};

const std::vector<JmenoPrstu>& jmenaPrstu()
{
    static const std::vector<JmenoPrstu> jmena = [] {
        const QString uvod = QStringLiteral("Tuto klávesu stiskněte ");
        std::vector<JmenoPrstu> vysledek;
        for (const klavesnice::Prst prst :
             {klavesnice::Prst::LevyMalicek, klavesnice::Prst::LevyPrstenicek,
              klavesnice::Prst::LevyProstrednicek, klavesnice::Prst::LevyUkazovacek,
              klavesnice::Prst::PravyUkazovacek, klavesnice::Prst::PravyProstrednicek,
              klavesnice::Prst::PravyPrstenicek, klavesnice::Prst::PravyMalicek}) {
            QString zprava = klavesnice::zpravaPrstu(prst);
            Q_ASSERT(zprava.startsWith(uvod) && zprava.endsWith(u'.'));
            vysledek.push_back({zprava.mid(uvod.size()).chopped(1), prst});
        }
        return vysledek;
    }();
    return jmena;
}

QString jmenoPrstu(klavesnice::Prst prst)
{
    for (const JmenoPrstu& jmeno : jmenaPrstu())
        if (jmeno.prst == prst)
            return jmeno.slova;
    return QStringLiteral("(žádným prstem)");
}

// Every place where a line of an information page names a finger for a key that the
// keyboard guide gives to another finger.
QStringList chybnePrsty(const QString& radek)
{
    static const QRegularExpression prsty = [] {
        QStringList vzory;
        for (const JmenoPrstu& jmeno : jmenaPrstu())
            vzory.append(QRegularExpression::escape(jmeno.slova));
        return QRegularExpression(vzory.join(u'|'));
    }();
    QStringList chyby;
    qsizetype zacatekUseku = 0;
    for (const QRegularExpressionMatch& nalez : prsty.globalMatch(radek)) {
        const QString slova = nalez.captured();
        const auto jmeno = std::find_if(jmenaPrstu().begin(), jmenaPrstu().end(),
                                        [&](const JmenoPrstu& j) { return j.slova == slova; });
        QStringView usek =
            QStringView(radek).sliced(zacatekUseku, nalez.capturedStart() - zacatekUseku);
        // Punctuation that closes the previous finger's words ("malíčkem,") is no key.
        if (zacatekUseku > 0 && !usek.isEmpty() && usek[0] != u' ') {
            const qsizetype mezera = usek.indexOf(u' ');
            usek = usek.sliced(mezera < 0 ? usek.size() : mezera + 1);
        }
        for (const QStringView slovo : usek.split(u' ', Qt::SkipEmptyParts)) {
            if (slovo.size() != 1 || (slovo[0] >= u'a' && slovo[0] <= u'z'))
                continue;
            const int bajt = cp1250::bajt(slovo[0].unicode());
            if (bajt < 0)
                continue;
            const std::optional<klavesnice::Prst> prst =
                klavesnice::prstZnaku(static_cast<unsigned char>(bajt));
            if (prst && *prst != jmeno->prst)
                chyby.append(
                    QStringLiteral("\"%1\" is said to be typed %2, the keyboard guide says %3")
                        .arg(slovo, slova, jmenoPrstu(*prst)));
        }
        zacatekUseku = nalez.capturedEnd();
    }
    return chyby;
}

QString popisCviceni(const zdrojkurzu::CviceniKurzu& cviceni)
{
    return QStringLiteral("exercise %1 (line %2)").arg(cviceni.cislo).arg(cviceni.radek);
}

// Every new character that its lesson and the next one leave with too little practice.
QStringList malProcvicenychZnaku(const zdrojkurzu::Kurz& kurz)
{
    QStringList problemy;
    const std::vector<lekcekurzu::Lekce> lekce = lekcekurzu::lekce(kurz);
    for (std::size_t l = 0; l < lekce.size(); ++l) {
        const std::size_t konec = l + 1 < lekce.size() ? lekce[l + 1].konec : lekce[l].konec;
        for (int znak = 0; znak < 256; ++znak) {
            if (!lekce[l].nove[znak])
                continue;
            int vyskytu = 0;
            int textu = 0;
            for (std::size_t i = lekce[l].stranka; i < konec; ++i) {
                const Cviceni& c = kurz.cviceni[i].cviceni;
                if (!osnovy::jeOpis(c.TypCviceni))
                    continue;
                const int vTextu =
                    lekcekurzu::vyskytu(c.TextCviceni, static_cast<unsigned char>(znak));
                vyskytu += vTextu;
                textu += vTextu > 0 ? 1 : 0;
            }
            if (vyskytu < NejmeneVyskytu || textu < NejmeneTextuSeZnakem)
                problemy.append(
                    QStringLiteral("%1, new in exercise %2: typed %3 times in %4 texts of its "
                                   "lesson and the next, at least %5 times in %6 texts")
                        .arg(popisZnaku(static_cast<unsigned char>(znak)))
                        .arg(kurz.cviceni[lekce[l].stranka].cislo)
                        .arg(vyskytu)
                        .arg(textu)
                        .arg(NejmeneVyskytu)
                        .arg(NejmeneTextuSeZnakem));
        }
    }
    return problemy;
}

// Every speed level above RychlostSVlastnimiTexty that has too few different texts.
QStringList urovneSMaloTexty(const zdrojkurzu::Kurz& kurz)
{
    std::map<std::uint32_t, std::set<QByteArray>> textyUrovne;
    for (const zdrojkurzu::CviceniKurzu& cviceni : kurz.cviceni)
        if (osnovy::maPenalizaci(cviceni.cviceni.TypCviceni) &&
            cviceni.cviceni.Kriterium > RychlostSVlastnimiTexty)
            textyUrovne[cviceni.cviceni.Kriterium].insert(cviceni.cviceni.TextCviceni);
    QStringList problemy;
    for (const auto& [rychlost, texty] : textyUrovne)
        if (texty.size() < NejmeneTextuNaUroven)
            problemy.append(QStringLiteral("%1 strokes per minute: %2 different texts, at least %3")
                                .arg(rychlost)
                                .arg(texty.size())
                                .arg(NejmeneTextuNaUroven));
    return problemy;
}

// Every timed copy exercise that asks for fewer strokes a minute than NejmensiMerenaRychlost:
// the required speed, or for a copy against the clock its text's strokes over its limit.
QStringList pomalaMerenaCviceni(const zdrojkurzu::Kurz& kurz)
{
    QStringList problemy;
    for (const zdrojkurzu::CviceniKurzu& cviceni : kurz.cviceni) {
        const Cviceni& c = cviceni.cviceni;
        qint64 zaMinutu = NejmensiMerenaRychlost;
        if (c.TypCviceni == osnovy::OpisSLimitem && c.CasovyLimit > 0)
            zaMinutu = qint64(uhozyTextu(c.TextCviceni)) * 60 / c.CasovyLimit;
        else if (osnovy::maPenalizaci(c.TypCviceni))
            zaMinutu = c.Kriterium;
        if (zaMinutu < NejmensiMerenaRychlost)
            problemy.append(QStringLiteral("%1 asks %2 strokes per minute, at least %3 where a "
                                           "pause is an error")
                                .arg(popisCviceni(cviceni))
                                .arg(zaMinutu)
                                .arg(NejmensiMerenaRychlost));
    }
    return problemy;
}

// Day and month names, in the forms a sentence uses; inside a sentence they are common
// nouns and take a small letter.
bool jeDenNeboMesic(const QString& slovo)
{
    static const QRegularExpression jmena(QStringLiteral(
        "^(pondělí|úterý|středa|středu|středy|středě|čtvrtek|čtvrtku|čtvrtka|pátek|pátku|"
        "sobota|sobotu|soboty|sobotě|neděle|neděli|leden|ledna|lednu|únor|února|únoru|"
        "březen|března|březnu|duben|dubna|dubnu|květen|května|květnu|červen|června|červnu|"
        "červenec|července|červenci|srpen|srpna|srpnu|září|říjen|října|říjnu|listopad|"
        "listopadu|prosinec|prosince|prosinci)$"));
    return jmena.match(slovo.toLower()).hasMatch();
}

// Whether the word that starts at `zacatek` opens a sentence: the text's first word, or
// one after ".", "!", "?" or ":" (quotes and brackets between them aside), or the first
// word of a line that follows an empty line or a line that ends a sentence.
bool zacinaVetu(const QString& text, qsizetype zacatek)
{
    for (qsizetype i = zacatek - 1; i >= 0; --i) {
        const QChar znak = text[i];
        if (znak == u' ' || znak == u'"' || znak == u'(' || znak == u'\r')
            continue;
        if (znak == u'\n') {
            qsizetype j = i - 1;
            while (j >= 0 && (text[j] == u'\r' || text[j] == u' '))
                --j;
            return j < 0 || text[j] == u'\n' || QStringLiteral(".!?:").contains(text[j]);
        }
        return QStringLiteral(".!?:").contains(znak);
    }
    return true;
}

// What the names inside sentences of the lessons come to, and every day or month written
// with a capital inside a sentence.
struct JmenaVLekcich {
    int slov = 0;
    int jmen = 0;
    QStringList velkeDnyAMesice;
};

JmenaVLekcich jmenaVLekcich(const zdrojkurzu::Kurz& kurz)
{
    static const QRegularExpression slovo(QStringLiteral("\\p{L}{2,}"));
    JmenaVLekcich vysledek;
    for (const zdrojkurzu::CviceniKurzu& cviceni : kurz.cviceni) {
        const Cviceni& c = cviceni.cviceni;
        if (osnovy::maPenalizaci(c.TypCviceni) && c.Kriterium > RychlostSVlastnimiTexty)
            break;
        if (!osnovy::jeOpis(c.TypCviceni))
            continue;
        const QString text = cp1250::naUnicode(c.TextCviceni);
        for (const QRegularExpressionMatch& nalez : slovo.globalMatch(text)) {
            const QString s = nalez.captured();
            ++vysledek.slov;
            if (!s[0].isUpper() || !s[1].isLower() || zacinaVetu(text, nalez.capturedStart()))
                continue;
            ++vysledek.jmen;
            if (jeDenNeboMesic(s))
                vysledek.velkeDnyAMesice.append(
                    QStringLiteral("\"%1\" inside a sentence (%2)").arg(s, popisCviceni(cviceni)));
        }
    }
    return vysledek;
}

QStringList mocJmen(const zdrojkurzu::Kurz& kurz)
{
    const JmenaVLekcich jmena = jmenaVLekcich(kurz);
    QStringList problemy = jmena.velkeDnyAMesice;
    if (jmena.jmen > NejvicJmen * jmena.slov)
        problemy.append(QStringLiteral("%1 of the %2 words of the lessons are names inside "
                                       "sentences, at most %3 %")
                            .arg(jmena.jmen)
                            .arg(jmena.slov)
                            .arg(NejvicJmen * 100));
    return problemy;
}

// The words of Czech prose that the learner can type after each lesson, counting every
// numbered lesson ("Lekce N: ..." opens its first page), reviews included, since each
// is a lesson the learner works through. A capital counts as its small letter: the
// curve measures letters, and Shift is a lesson of its own.
struct KrivkaSlov {
    std::vector<double> podil;        // after each lesson
    std::size_t lekcePredVelkymi = 0; // lessons before the first that brings a capital
};

KrivkaSlov krivkaSlov(const zdrojkurzu::Kurz& kurz, const QString& proza)
{
    static const QRegularExpression slovo(QStringLiteral("\\p{L}+"));
    std::vector<QString> slova;
    for (const QRegularExpressionMatch& nalez : slovo.globalMatch(proza))
        slova.push_back(nalez.captured().toLower());
    KrivkaSlov krivka;
    bool velkaPismena = false;
    ZnakySady zavedene;
    for (const zdrojkurzu::CviceniKurzu& cviceni : kurz.cviceni) {
        const Cviceni& c = cviceni.cviceni;
        if (c.TypCviceni != osnovy::InformacniStranka || !c.TextCviceni.startsWith("Lekce "))
            continue;
        ZnakySady nove;
        lekcekurzu::zavedZnaky(c.TextCviceni, nove);
        for (unsigned char znak = 'A'; znak <= 'Z'; ++znak)
            velkaPismena = velkaPismena || nove[znak];
        if (!velkaPismena)
            krivka.lekcePredVelkymi = krivka.podil.size() + 1;
        zavedene |= nove;
        const auto napise = [&](const QString& s) {
            return std::all_of(s.begin(), s.end(), [&](QChar znak) {
                const int bajt = cp1250::bajt(znak.unicode());
                return bajt >= 0 && zavedene[static_cast<unsigned char>(bajt)];
            });
        };
        const auto pocet = std::count_if(slova.begin(), slova.end(), napise);
        krivka.podil.push_back(slova.empty() ? 0 : double(pocet) / double(slova.size()));
    }
    return krivka;
}

// Where the order of the lessons leaves the learner without words: too few words before
// the first lesson with a capital letter, or by the end of the first half of the lessons.
QStringList malaKrivkaSlov(const zdrojkurzu::Kurz& kurz, const QString& proza)
{
    const KrivkaSlov krivka = krivkaSlov(kurz, proza);
    const std::size_t lekci = krivka.podil.size();
    const auto podilPo = [&](std::size_t lekce) {
        return lekce == 0 ? 0 : krivka.podil[lekce - 1];
    };
    QStringList problemy;
    if (const double pred = podilPo(krivka.lekcePredVelkymi); pred < SlovPredVelkymiPismeny)
        problemy.append(QStringLiteral("%1 % of the words before the first capital (lesson %2), "
                                       "at least %3 %")
                            .arg(pred * 100, 0, 'f', 1)
                            .arg(krivka.lekcePredVelkymi + 1)
                            .arg(SlovPredVelkymiPismeny * 100));
    if (const double vPolovine = podilPo(lekci / 2); vPolovine < SlovVPrvniPolovine)
        problemy.append(QStringLiteral("%1 % of the words after lesson %2 of %3, at least %4 %")
                            .arg(vPolovine * 100, 0, 'f', 1)
                            .arg(lekci / 2)
                            .arg(lekci)
                            .arg(SlovVPrvniPolovine * 100));
    return problemy;
}

QString ceskaProza()
{
    QFile soubor(QStringLiteral(CESKA_PROZA));
    if (!soubor.open(QIODevice::ReadOnly))
        return {};
    QString text;
    for (const QByteArray& radek : soubor.readAll().split('\n'))
        if (!radek.startsWith('#'))
            text += QString::fromUtf8(radek) + u'\n';
    return text;
}

// The words a learner reads or types, each with the first exercise that has it. Words
// of one letter are letters and keys named by themselves; drills hold no words.
std::vector<std::pair<QString, int>> slovaKurzu(const zdrojkurzu::Kurz& kurz)
{
    static const QRegularExpression slovo(QStringLiteral("\\p{L}{2,}"));
    std::vector<std::pair<QString, int>> slova;
    std::set<QString> videna;
    for (const zdrojkurzu::CviceniKurzu& cviceni : kurz.cviceni) {
        if (cviceni.cviceni.TypCviceni == osnovy::DrilZnaku)
            continue;
        for (const QRegularExpressionMatch& nalez :
             slovo.globalMatch(cp1250::naUnicode(cviceni.cviceni.TextCviceni)))
            if (videna.insert(nalez.captured()).second)
                slova.emplace_back(nalez.captured(), cviceni.cislo);
    }
    return slova;
}

std::set<QString> povolenaSlova()
{
    QFile soubor(QStringLiteral(POVOLENA_SLOVA));
    if (!soubor.open(QIODevice::ReadOnly))
        return {};
    std::set<QString> slova;
    for (const QByteArray& radek : soubor.readAll().split('\n')) {
        const QString obsah = QString::fromUtf8(radek).section(u'#', 0, 0);
        for (const QString& slovo : obsah.split(u' ', Qt::SkipEmptyParts))
            slova.insert(slovo);
    }
    return slova;
}

// The words hunspell with the Czech dictionary rejects, or why it could not tell.
struct Pravopis {
    QStringList nezname;
    QString chyba;
};

Pravopis zkontrolujPravopis(const QStringList& slova)
{
    QProcess hunspell;
    hunspell.start(QStringLiteral("hunspell"),
                   {QStringLiteral("-i"), QStringLiteral("utf-8"), QStringLiteral("-d"),
                    QStringLiteral("cs_CZ"), QStringLiteral("-l")});
    if (!hunspell.waitForStarted(cekani::NejdeleMs))
        return {
            {},
            QStringLiteral(
                "hunspell does not start (scripts/install-deps.sh installs it and hunspell-cs)")};
    hunspell.write((slova.join(u'\n') + u'\n').toUtf8());
    hunspell.closeWriteChannel();
    if (!hunspell.waitForFinished(cekani::NejdeleMs) ||
        hunspell.exitStatus() != QProcess::NormalExit || hunspell.exitCode() != 0)
        return {{},
                QStringLiteral("hunspell -d cs_CZ failed: ") +
                    QString::fromUtf8(hunspell.readAllStandardError())};
    return {QString::fromUtf8(hunspell.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts),
            {}};
}

// Every word of the course that hunspell rejects and the allowed words do not hold.
QStringList neznamaSlova(const zdrojkurzu::Kurz& kurz, const std::set<QString>& povolena)
{
    std::map<QString, int> prvniVyskyt;
    QStringList kOvereni;
    for (const auto& [slovo, cislo] : slovaKurzu(kurz))
        if (!povolena.contains(slovo)) {
            prvniVyskyt[slovo] = cislo;
            kOvereni.append(slovo);
        }
    if (kOvereni.isEmpty())
        return {};
    const Pravopis pravopis = zkontrolujPravopis(kOvereni);
    if (!pravopis.chyba.isEmpty())
        return {pravopis.chyba};
    QStringList problemy;
    for (const QString& slovo : pravopis.nezname)
        problemy.append(QStringLiteral("\"%1\" (exercise %2)").arg(slovo).arg(prvniVyskyt[slovo]));
    return problemy;
}

zdrojkurzu::Kurz kurzZeZdroje(const QByteArray& zdroj)
{
    const zdrojkurzu::PrectenyZdroj precteny = zdrojkurzu::precti(zdroj);
    Q_ASSERT(precteny.chyby.empty());
    return precteny.kurz;
}

// A small course for the checks: a lesson that introduces f, j and the space, one copy
// exercise for each text, then the exercises of `dalsi`, whose "cviceni #" lines are
// numbered on.
QByteArray lekceSTexty(const QList<QByteArray>& texty, const QByteArray& dalsi = {})
{
    QByteArray zdroj = "cviceni 1 info\n| Nov\xC3\xA9 znaky: f j mezern\xC3\xADk\n";
    int cislo = 1;
    for (const QByteArray& text : texty)
        zdroj += "cviceni " + QByteArray::number(++cislo) + " opis chyby=3\n| " + text + '\n';
    for (const QByteArray& radek : dalsi.split('\n'))
        zdroj +=
            (radek.startsWith("cviceni #") ? "cviceni " + QByteArray::number(++cislo) + radek.mid(9)
                                           : radek) +
            '\n';
    return zdroj;
}

// A text of `f` letters f and enough j and spaces that only f can fall short.
QByteArray textSF(int f)
{
    return QByteArray(f, 'f') + QByteArray(" j").repeated(30);
}

} // namespace

class TestKurz : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QFile soubor(QStringLiteral(KURZ_TXT));
        QVERIFY2(soubor.open(QIODevice::ReadOnly), qPrintable(soubor.errorString()));
        const zdrojkurzu::PrectenyZdroj zdroj = zdrojkurzu::precti(soubor.readAll());
        QStringList chyby;
        for (const zdrojkurzu::ChybaZdroje& chyba : zdroj.chyby)
            chyby.append(QStringLiteral("line %1: %2").arg(chyba.radek).arg(chyba.text));
        QVERIFY2(chyby.isEmpty(), qPrintable(chyby.join(u'\n')));
        m_kurz = zdroj.kurz;
        QVERIFY(!m_kurz.cviceni.empty());

        ZnakySady zavedene;
        for (const zdrojkurzu::CviceniKurzu& cviceni : m_kurz.cviceni) {
            QVERIFY2(!cviceni.surovyZaznam,
                     qPrintable(popisCviceni(cviceni) + ": written as raw bytes"));
            if (cviceni.cviceni.TypCviceni == osnovy::InformacniStranka)
                lekcekurzu::zavedZnaky(cviceni.cviceni.TextCviceni, zavedene);
            m_zavedeneDo.push_back(zavedene);
        }
    }

    // "Výuka" reads the compiled file one record at a time: each one must come back as
    // the exercise the source describes, and the one after the last must end the course.
    void vyukaProjdeCelyKurz()
    {
        QByteArray osnovyDat = zdrojkurzu::preloz(m_kurz);
        QBuffer soubor(&osnovyDat);
        QVERIFY(soubor.open(QIODevice::ReadOnly));
        QCOMPARE(std::size_t{osnovy::ctiPocetCviceni(soubor)}, m_kurz.cviceni.size());
        for (const zdrojkurzu::CviceniKurzu& cviceni : m_kurz.cviceni) {
            const std::optional<Cviceni> precteno = osnovy::ctiCviceni(soubor, cviceni.cislo);
            QVERIFY2(precteno && *precteno == cviceni.cviceni, qPrintable(popisCviceni(cviceni)));
            const QStringList problemy = zdrojkurzu::chybyCviceni(*precteno);
            QVERIFY2(problemy.isEmpty(),
                     qPrintable(popisCviceni(cviceni) + ": " + problemy.join(u' ')));
        }
        QVERIFY(!osnovy::ctiCviceni(soubor, static_cast<std::int32_t>(m_kurz.cviceni.size()) + 1));
    }

    void kurzZavadiKazdyZnakSUhozy()
    {
        QStringList chybi;
        for (int znak = 0; znak < 256; ++znak)
            if (UhozyZnaku(static_cast<unsigned char>(znak)) > 0 && !m_zavedeneDo.back()[znak])
                chybi.append(popisZnaku(static_cast<unsigned char>(znak)));
        QVERIFY2(chybi.isEmpty(), qPrintable("never introduced: " + chybi.join(u' ')));
    }

    void cviceni_data()
    {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < m_kurz.cviceni.size(); ++i)
            QTest::addRow("cviceni %d", m_kurz.cviceni[i].cislo) << static_cast<int>(i);
    }

    void cviceni()
    {
        QFETCH(int, index);
        const zdrojkurzu::CviceniKurzu& cviceni = m_kurz.cviceni[static_cast<std::size_t>(index)];
        const Cviceni& c = cviceni.cviceni;
        QStringList problemy;
        if (c.TypCviceni == osnovy::InformacniStranka)
            problemy = problemyInformacniStranky(c.TextCviceni);
        else
            problemy = problemyTextuKOpsani(c, m_zavedeneDo[static_cast<std::size_t>(index)]);
        QVERIFY2(problemy.isEmpty(),
                 qPrintable(popisCviceni(cviceni) + ":\n  " + problemy.join("\n  ")));
    }

    void noveZnakyProcvicene()
    {
        const QStringList problemy = malProcvicenychZnaku(m_kurz);
        QVERIFY2(problemy.isEmpty(), qPrintable(problemy.join(u'\n')));
    }

    void kazdaUrovenRychlostiMaDostTextu()
    {
        const QStringList problemy = urovneSMaloTexty(m_kurz);
        QVERIFY2(problemy.isEmpty(), qPrintable(problemy.join(u'\n')));
    }

    void mereneCviceniNechcePauzy()
    {
        const QStringList problemy = pomalaMerenaCviceni(m_kurz);
        QVERIFY2(problemy.isEmpty(), qPrintable(problemy.join(u'\n')));
    }

    void lekceNejsouSeznamyJmen()
    {
        const QStringList problemy = mocJmen(m_kurz);
        QVERIFY2(problemy.isEmpty(), qPrintable(problemy.join(u'\n')));
    }

    void poradiLekciDavaSlova()
    {
        const QString proza = ceskaProza();
        QVERIFY2(!proza.isEmpty(), CESKA_PROZA " holds no text");
        const QStringList problemy = malaKrivkaSlov(m_kurz, proza);
        QVERIFY2(problemy.isEmpty(), qPrintable(problemy.join(u'\n')));
    }

    void hunspellZnaKazdeSlovo()
    {
        const std::set<QString> povolena = povolenaSlova();
        QVERIFY2(!povolena.empty(), POVOLENA_SLOVA " holds no words");
        const QStringList problemy = neznamaSlova(m_kurz, povolena);
        QVERIFY2(problemy.isEmpty(),
                 qPrintable("not in the Czech dictionary nor in " POVOLENA_SLOVA ":\n" +
                            problemy.join(u'\n')));
    }

    // The practice checks on small courses that break one rule each, or keep it by a hair.
    void kontrolyOdhaliChybu_data()
    {
        QTest::addColumn<QByteArray>("zdroj");
        QTest::addColumn<QString>("problem"); // part of the one problem expected; empty: none

        QTest::newRow("50 times in 3 texts")
            << lekceSTexty({textSF(17), textSF(17), textSF(16)}) << QString();
        QTest::newRow("49 times")
            << lekceSTexty({textSF(17), textSF(16), textSF(16)})
            << QStringLiteral("\"f\" (0x66), new in exercise 1: typed 49 times in 3 texts");
        QTest::newRow("2 texts")
            << lekceSTexty({textSF(25), textSF(25), textSF(0)})
            << QStringLiteral("\"f\" (0x66), new in exercise 1: typed 50 times in 2 texts");
        // A space is no underscore: a lesson that brings "_" must have the learner type it.
        const QByteArray opis = "cviceni # opis chyby=3\n| ";
        const QByteArray mezeryBezPodtrzitek = QByteArray("f j ").repeated(20).trimmed();
        QTest::newRow("spaces are no underscores")
            << lekceSTexty({textSF(17), textSF(17), textSF(16)},
                           "cviceni # info\n| Nov\xC3\xA9 znaky: _\n" + opis + mezeryBezPodtrzitek +
                               '\n' + opis + mezeryBezPodtrzitek + '\n' + opis + "f_j")
            << QStringLiteral("\"_\" (0x5f), new in exercise 5: typed 1 times in 1 texts");
        const auto rychlost = [](const QList<QByteArray>& texty) {
            QByteArray cviceni;
            for (const QByteArray& text : texty)
                cviceni += "cviceni # rychlost uhozu=110 penalizace=5\n| " + text + '\n';
            return cviceni;
        };
        const QList<QByteArray> osmTextu = {"fj",    "jf",    "ff",    "jj",
                                            "fj jf", "jf fj", "ff jj", "jj ff"};
        QTest::newRow("8 texts at 110")
            << lekceSTexty({textSF(17), textSF(17), textSF(16)}, rychlost(osmTextu)) << QString();
        QTest::newRow("7 texts at 110, one twice")
            << lekceSTexty({textSF(17), textSF(17), textSF(16)},
                           rychlost(osmTextu.mid(0, 7) << "fj"))
            << QStringLiteral("110 strokes per minute: 7 different texts, at least 8");
        const QByteArray opis45 = QByteArray(45, 'f');
        QTest::newRow("copy against the clock at 45 a minute")
            << lekceSTexty({textSF(17), textSF(17), textSF(16)},
                           "cviceni # opis-cas limit=60 chyby=3\n| " + opis45)
            << QString();
        QTest::newRow("copy against the clock at 44 a minute")
            << lekceSTexty({textSF(17), textSF(17), textSF(16)},
                           "cviceni # opis-cas limit=61 chyby=3\n| " + opis45)
            << QStringLiteral("exercise 5 (line 9) asks 44 strokes per minute, at least 45");
        QTest::newRow("speed test at 44 a minute")
            << lekceSTexty({textSF(17), textSF(17), textSF(16)},
                           "cviceni # rychlost uhozu=44 penalizace=2\n| fj")
            << QStringLiteral("exercise 5 (line 9) asks 44 strokes per minute, at least 45");
        const QByteArray doLesa = QByteArray("do lesa ").repeated(10).trimmed();
        QTest::newRow("names 2 of 27 words")
            << lekceSTexty({textSF(17), textSF(17), textSF(16), "Ráno šel Petr s Evou " + doLesa})
            << QString();
        QTest::newRow("names 3 of 28 words")
            << lekceSTexty(
                   {textSF(17), textSF(17), textSF(16), "Ráno šel Petr s Evou a Janou " + doLesa})
            << QStringLiteral("3 of the 28 words of the lessons are names inside sentences");
        QTest::newRow("names at sentence starts")
            << lekceSTexty(
                   {textSF(17), textSF(17), textSF(16), "Petr šel. Eva šla?\n|\n| Jana: " + doLesa})
            << QString();
        QTest::newRow("month inside a sentence")
            << lekceSTexty({textSF(17), textSF(17), textSF(16), "Přišel v Květnu " + doLesa})
            << QStringLiteral("\"Květnu\" inside a sentence (exercise 5");
        QTest::newRow("day at a sentence start")
            << lekceSTexty(
                   {textSF(17), textSF(17), textSF(16), "Pondělí. Přišel v úterý " + doLesa})
            << QString();
        QTest::newRow("2 texts at 100")
            << lekceSTexty({textSF(17), textSF(17), textSF(16)},
                           "cviceni # rychlost uhozu=100 penalizace=5\n| fj\n")
            << QString();
    }

    void kontrolyOdhaliChybu()
    {
        QFETCH(QByteArray, zdroj);
        QFETCH(QString, problem);
        const zdrojkurzu::Kurz kurz = kurzZeZdroje(zdroj);
        const QStringList problemy = malProcvicenychZnaku(kurz) + urovneSMaloTexty(kurz) +
                                     pomalaMerenaCviceni(kurz) + mocJmen(kurz);
        if (problem.isEmpty()) {
            QVERIFY2(problemy.isEmpty(), qPrintable(problemy.join(u'\n')));
            return;
        }
        QCOMPARE(problemy.size(), 1);
        QVERIFY2(problemy.front().startsWith(problem), qPrintable(problemy.front()));
    }

    // The order check on small courses and ten words of "prose". Each lesson is a page
    // "Lekce N"; the characters it brings are listed, and a lesson that lists none is a
    // review, which counts as a lesson too.
    void krivkaOdhaliPoradi_data()
    {
        QTest::addColumn<QByteArrayList>("lekce");
        QTest::addColumn<QString>("proza");
        QTest::addColumn<QStringList>("problemy"); // the start of each problem expected

        const QByteArray ab = "a b mezern\xC3\xADk";
        const QByteArrayList velkaPotom = {ab, "c d", "A B", "e"};
        const QByteArrayList velkaHned = {ab, "A B", "c d", "e"};
        QTest::newRow("all words")
            << velkaPotom << QStringLiteral("ab ba Ab ba ab ab cd Dc abc ba") << QStringList();
        QTest::newRow("90 % by the half")
            << velkaPotom << QStringLiteral("ab ba Ab ba ab ab cd Dc abc be") << QStringList();
        QTest::newRow("80 % by the half")
            << velkaPotom << QStringLiteral("ab ba Ab ba ab ab cd De abc be")
            << QStringList{QStringLiteral("80.0 % of the words after lesson 2 of 4")};
        QTest::newRow("60 % before the capitals")
            << velkaHned << QStringLiteral("ab ba ab ba ab ba cd cd cd cd")
            << QStringList{QStringLiteral("60.0 % of the words after lesson 2")};
        QTest::newRow("50 % before the capitals")
            << velkaHned << QStringLiteral("ab ba ab ba ab cd cd cd cd cd")
            << QStringList{QStringLiteral("50.0 % of the words before the first capital"),
                           QStringLiteral("50.0 % of the words after lesson 2")};
        QTest::newRow("a review is a lesson")
            << QByteArrayList{ab, {}, "c d", "A B", "e"}
            << QStringLiteral("ab ba ab ba ab ab ab ab cd cd")
            << QStringList{QStringLiteral("80.0 % of the words after lesson 2 of 5")};
    }

    void krivkaOdhaliPoradi()
    {
        QFETCH(QByteArrayList, lekce);
        QFETCH(QString, proza);
        QFETCH(QStringList, problemy);
        QByteArray zdroj;
        for (qsizetype i = 0; i < lekce.size(); ++i) {
            const QByteArray cislo = QByteArray::number(i + 1);
            zdroj += "cviceni " + cislo + " info\n| Lekce " + cislo + '\n';
            if (!lekce[i].isEmpty())
                zdroj += "| Nov\xC3\xA9 znaky: " + lekce[i] + '\n';
        }
        const QStringList nalezeno = malaKrivkaSlov(kurzZeZdroje(zdroj), proza);
        QCOMPARE(nalezeno.size(), problemy.size());
        for (qsizetype i = 0; i < problemy.size(); ++i)
            QVERIFY2(nalezeno[i].startsWith(problemy[i]), qPrintable(nalezeno[i]));
    }

    void pravopisOdhaliNeznameSlovo_data()
    {
        QTest::addColumn<QByteArray>("zdroj");
        QTest::addColumn<QString>("problem"); // empty: none expected

        QTest::newRow("unknown word") << QByteArray("cviceni 1 info\n| Ko\xC4\x8Dkka a pes\n")
                                      << QStringLiteral("\"Kočkka\" (exercise 1)");
        QTest::newRow("in a copy text")
            << QByteArray("cviceni 1 opis chyby=1\n| pes a ko\xC4\x8Dkka\n")
            << QStringLiteral("\"kočkka\" (exercise 1)");
        QTest::newRow("allowed word")
            << QByteArray("cviceni 1 info\n| Backspace a Shift\n") << QString();
        QTest::newRow("one letter names a key")
            << QByteArray("cviceni 1 info\n| Stiskn\xC4\x9Bte F a J.\n") << QString();
        QTest::newRow("a drill holds no words")
            << QByteArray("cviceni 1 znaky\n| ffjj kkdd\n") << QString();
    }

    void pravopisOdhaliNeznameSlovo()
    {
        QFETCH(QByteArray, zdroj);
        QFETCH(QString, problem);
        const QStringList problemy = neznamaSlova(kurzZeZdroje(zdroj), povolenaSlova());
        QCOMPARE(problemy, problem.isEmpty() ? QStringList() : QStringList(problem));
    }

private:
    static QStringList problemyInformacniStranky(const QByteArray& text)
    {
        ZnakySady zavedene;
        QStringList problemy = lekcekurzu::zavedZnaky(text, zavedene);
        for (const QByteArray& radekBajty : radky(text))
            problemy += chybnePrsty(
                cp1250::naUnicode(radekBajty).chopped(radekBajty.endsWith('\r') ? 1 : 0));
        return problemy;
    }

    static QStringList problemyTextuKOpsani(const Cviceni& c, const ZnakySady& zavedene)
    {
        QStringList problemy;
        const QByteArray& text = c.TextCviceni;
        ZnakySady nahlaseno;
        for (const char bajt : text) {
            const auto znak = static_cast<unsigned char>(bajt);
            if (jeKonecRadku(znak) || nahlaseno[znak])
                continue;
            if (!jeMezera(znak) && UhozyZnaku(znak) == 0)
                problemy.append(popisZnaku(znak) + " cannot be typed (it costs no stroke)");
            else if (!zavedene[znak])
                problemy.append(popisZnaku(znak) + " has not been introduced yet");
            else
                continue;
            nahlaseno.set(znak);
        }
        for (const QByteArray& radek : radky(text))
            if (radek.chopped(radek.endsWith('\r') ? 1 : 0).endsWith(' '))
                problemy.append(
                    QStringLiteral("a line ends in a space, which the learner cannot see"));

        if (c.TypCviceni == osnovy::DrilZnaku) {
            if (text.contains('\n') || text.contains('\r'))
                problemy.append(QStringLiteral("a drill set must be one line"));
            return problemy;
        }
        if (zdrojkurzu::delkaZobrazenehoTextu(text) > zdrojkurzu::NejdelsiZobrazenyText)
            problemy.append(QStringLiteral("text of %1 characters as shown, at most %2")
                                .arg(zdrojkurzu::delkaZobrazenehoTextu(text))
                                .arg(zdrojkurzu::NejdelsiZobrazenyText));
        if (osnovy::maCasovyLimit(c.TypCviceni) && c.CasovyLimit < 1)
            problemy.append(QStringLiteral("time limit below 1 second"));
        if (c.TypCviceni == osnovy::OpakovanyOpisNaRychlost) {
            // A learner at exactly the required speed must not run out of text.
            const qint64 potreba = qint64(c.Kriterium) * c.CasovyLimit / 60;
            if (uhozyTextu(text) < potreba)
                problemy.append(
                    QStringLiteral("text of %1 strokes, but %2 per minute for %3 s need %4")
                        .arg(uhozyTextu(text))
                        .arg(c.Kriterium)
                        .arg(c.CasovyLimit)
                        .arg(potreba));
        }
        return problemy;
    }

    zdrojkurzu::Kurz m_kurz;
    // For every exercise, the characters introduced up to and including it.
    std::vector<ZnakySady> m_zavedeneDo;
};

QTEST_GUILESS_MAIN(TestKurz)
#include "tst_kurz.moc"
