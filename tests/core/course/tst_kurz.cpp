// The course that ships with Ťukal (data/kurz.txt) read through the course compiler and
// held to the rules that keep it teachable: every exercise runs, a learner is never asked
// for a character that no earlier lesson introduced or that the keyboard cannot type, a
// timed text lasts as long as its time limit, and every finger an information page names
// is the finger the keyboard guide names for that key.
//
// Conventions of the source that this relies on (documented at the top of data/kurz.txt):
// a line "Nové znaky: ..." of an information page lists the characters its lesson
// introduces, one a word ("mezerník" is the space); a finger as the keyboard guide words
// it ("levým ukazováčkem") applies to the keys written as words of one character before
// it on the same line, back to the previous finger. Lower-case a to z are not taken for
// keys there, since "a", "i", "s" are also Czech words; letter keys are written in
// capitals, as on the keycaps.

#include "core/course/Osnovy.h"
#include "core/course/ZdrojKurzu.h"
#include "core/keyboard/ZnakyKlaves.h"
#include "core/platform/Cp1250.h"
#include "core/typing/UhozyZnaku.h"

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <bitset>

namespace {

using osnovy::Cviceni;

using ZnakySady = std::bitset<256>;

const QString NoveZnaky = QStringLiteral("Nové znaky:");
const QString SlovoMezernik = QStringLiteral("mezerník");
// The information page shows its text in a memo about this many characters wide.
constexpr int SirkaInformacniStranky = 65;
// The copy window holds a cursor of 16 bits; leave it room.
constexpr int NejdelsiTextOpisu = zdrojkurzu::NejdelsiZobrazenyText;

bool jeMezera(unsigned char znak)
{
    return znak == ' ';
}

bool jeKonecRadku(unsigned char znak)
{
    return znak == '\r' || znak == '\n';
}

QString popisZnaku(unsigned char znak)
{
    return QStringLiteral("\"%1\" (0x%2)").arg(cp1250::znak(znak)).arg(znak, 2, 16, QLatin1Char('0'));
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
        const QStringView usek = QStringView(radek).sliced(zacatekUseku, nalez.capturedStart() - zacatekUseku);
        for (const QStringView slovo : usek.split(u' ', Qt::SkipEmptyParts)) {
            if (slovo.size() != 1 || (slovo[0] >= u'a' && slovo[0] <= u'z'))
                continue;
            const int bajt = cp1250::bajt(slovo[0].unicode());
            if (bajt < 0)
                continue;
            const std::optional<klavesnice::Prst> prst = klavesnice::prstZnaku(static_cast<unsigned char>(bajt));
            if (prst && *prst != jmeno->prst)
                chyby.append(QStringLiteral("\"%1\" is said to be typed %2, the keyboard guide says %3")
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
            QVERIFY2(!cviceni.surovyZaznam, qPrintable(popisCviceni(cviceni) + ": written as raw bytes"));
            if (cviceni.cviceni.TypCviceni == osnovy::InformacniStranka)
                zavedZnaky(cviceni.cviceni.TextCviceni, zavedene);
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
            QVERIFY2(problemy.isEmpty(), qPrintable(popisCviceni(cviceni) + ": " + problemy.join(u' ')));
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
        QVERIFY2(problemy.isEmpty(), qPrintable(popisCviceni(cviceni) + ":\n  " + problemy.join("\n  ")));
    }

private:
    // Adds the characters that the page's "Nové znaky:" line introduces; tells what in
    // that line is not a character.
    static QStringList zavedZnaky(const QByteArray& text, ZnakySady& zavedene)
    {
        QStringList problemy;
        for (const QByteArray& radek : radky(text)) {
            const QString obsah = cp1250::naUnicode(radek).trimmed();
            if (!obsah.startsWith(NoveZnaky))
                continue;
            for (const QString& slovo : obsah.mid(NoveZnaky.size()).split(u' ', Qt::SkipEmptyParts)) {
                const int bajt = slovo.size() == 1 ? cp1250::bajt(slovo[0].unicode()) : -1;
                if (slovo == SlovoMezernik)
                    zavedene.set(' ');
                else if (bajt >= 0)
                    zavedene.set(static_cast<unsigned char>(bajt));
                else
                    problemy.append(QStringLiteral("\"%1\" in \"%2\" is not one character").arg(slovo, NoveZnaky));
            }
        }
        return problemy;
    }

    static QStringList problemyInformacniStranky(const QByteArray& text)
    {
        ZnakySady zavedene;
        QStringList problemy = zavedZnaky(text, zavedene);
        for (const QByteArray& radekBajty : radky(text)) {
            const QString radek = cp1250::naUnicode(radekBajty).chopped(radekBajty.endsWith('\r') ? 1 : 0);
            if (radek.size() > SirkaInformacniStranky)
                problemy.append(QStringLiteral("line longer than %1 characters: %2").arg(SirkaInformacniStranky).arg(radek));
            problemy += chybnePrsty(radek);
        }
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
                problemy.append(QStringLiteral("a line ends in a space, which the learner cannot see"));

        if (c.TypCviceni == osnovy::DrilZnaku) {
            if (text.contains('\n') || text.contains('\r'))
                problemy.append(QStringLiteral("a drill set must be one line"));
            return problemy;
        }
        if (text.size() > NejdelsiTextOpisu)
            problemy.append(QStringLiteral("text of %1 characters, at most %2").arg(text.size()).arg(NejdelsiTextOpisu));
        if (osnovy::maCasovyLimit(c.TypCviceni) && c.CasovyLimit < 1)
            problemy.append(QStringLiteral("time limit below 1 second"));
        if (c.TypCviceni == osnovy::OpakovanyOpisNaRychlost) {
            // A learner at exactly the required speed must not run out of text.
            const qint64 potreba = qint64(c.Kriterium) * c.CasovyLimit / 60;
            if (uhozyTextu(text) < potreba)
                problemy.append(QStringLiteral("text of %1 strokes, but %2 per minute for %3 s need %4")
                                    .arg(uhozyTextu(text)).arg(c.Kriterium).arg(c.CasovyLimit).arg(potreba));
        }
        return problemy;
    }

    zdrojkurzu::Kurz m_kurz;
    // For every exercise, the characters introduced up to and including it.
    std::vector<ZnakySady> m_zavedeneDo;
};

QTEST_GUILESS_MAIN(TestKurz)
#include "tst_kurz.moc"
