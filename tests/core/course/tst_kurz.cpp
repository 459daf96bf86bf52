// SPDX-License-Identifier: GPL-3.0-or-later
// The course that ships with Ťukal (data/kurz.txt) read through the course compiler and
// held to the rules that make it a course one can learn from: every exercise runs, a
// learner is never asked for a character that no earlier lesson introduced or that the
// keyboard cannot type, every new character is typed often enough in its lesson and the
// next one, every speed level above 100 strokes per minute has texts enough not to be
// learnt by heart, a timed text lasts as long as its time limit, every finger an
// information page names is the finger the keyboard guide names, and the Czech hunspell
// dictionary knows every word but those of a short list. Whether pages, lines and drills
// suit their windows is checked against the real windows in tst_kurz_okna.
//
// Conventions of the source that this relies on (documented at the top of data/kurz.txt):
// lessons as LekceKurzu.h describes them; a finger as the keyboard guide words it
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
// learner's speed and not their memory of one text.
constexpr std::uint32_t RychlostSVlastnimiTexty = 100;
constexpr std::size_t NejmeneTextuNaUroven = 3;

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

// Strokes a learner gets for typing the text once; a space counts as "_", 1 stroke.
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
        const QByteArray rychlost = "cviceni # rychlost uhozu=110 penalizace=5\n| ";
        QTest::newRow("3 texts at 110")
            << lekceSTexty({textSF(17), textSF(17), textSF(16)},
                           rychlost + "fj\n" + rychlost + "jf\n" + rychlost + "ff jj\n")
            << QString();
        QTest::newRow("2 texts at 110, one twice")
            << lekceSTexty({textSF(17), textSF(17), textSF(16)},
                           rychlost + "fj\n" + rychlost + "jf\n" + rychlost + "fj\n")
            << QStringLiteral("110 strokes per minute: 2 different texts, at least 3");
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
        const QStringList problemy = malProcvicenychZnaku(kurz) + urovneSMaloTexty(kurz);
        if (problem.isEmpty()) {
            QVERIFY2(problemy.isEmpty(), qPrintable(problemy.join(u'\n')));
            return;
        }
        QCOMPARE(problemy.size(), 1);
        QVERIFY2(problemy.front().startsWith(problem), qPrintable(problemy.front()));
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
