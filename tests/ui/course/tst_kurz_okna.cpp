// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped course (data/kurz.txt) against the windows that show it, with their own
// fonts and layout rather than a character count guessed in advance: every information
// page fits its box with no scroll bar and no line of it wrapped, every line of a copy
// text fits the typing surface, so that the surface never breaks a word, and every drill
// draws each new character of its lesson at least twice, on average, in the run of
// correct characters that passes it.

#include "Cekani.h"
#include "FalesnaInterakce.h"
#include "LekceKurzu.h"
#include "core/course/ZdrojKurzu.h"
#include "core/platform/Cp1250.h"
#include "core/typing/ParametryOpisu.h"
#include "core/typing/StavDrilu.h"
#include "ui/course/UCvicInfo.h"
#include "ui/platform/Pisma.h"
#include "ui/typing/PlochaPsani.h"
#include "ui/typing/UCvicOpis.h"
#include "ui/typing/UCvicPismen.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

namespace {

using lekcekurzu::popisZnaku;

// A drill draws each new character of its lesson at least this often, on average, in
// the correct characters that pass it.
constexpr double NejmeneTahuNovehoZnaku = 2;

// What keeps an information page from being read at a glance: a scroll bar, or a line
// the memo has to wrap.
QStringList problemyStranky(const QByteArray& text)
{
    TFormCvicInfo stranka;
    stranka.nastavText(text);
    stranka.show();
    if (!QTest::qWaitForWindowExposed(&stranka, cekani::NejdeleMs))
        return {QStringLiteral("the page does not show")};
    QStringList problemy;
    if (const int skryto = stranka.MemoInfo->verticalScrollBar()->maximum(); skryto > 0)
        problemy.append(
            QStringLiteral("%1 line(s) below the box, reached only by the scroll bar").arg(skryto));
    for (QTextBlock blok = stranka.MemoInfo->document()->firstBlock(); blok.isValid();
         blok = blok.next())
        if (blok.layout()->lineCount() > 1)
            problemy.append(
                QStringLiteral("line %1 wraps: %2").arg(blok.blockNumber() + 1).arg(blok.text()));
    return problemy;
}

// Every line of a copy text, as the copy window shows it, that is wider than its typing
// surface: measured with the surface's font, and laid out by the surface itself.
QStringList problemyOpisu(const QByteArray& text, std::uint8_t typ)
{
    FalesnaInterakce interakce;
    ParametryOpisu parametry;
    parametry.TypCviceni = typ;
    BehOpisu beh({parametry, text});
    TFormCvicOpis okno(interakce, beh);
    const PlochaPsani& plocha = *okno.RichEdit;
    const QFontMetricsF metriky(plocha.font());
    const qreal sirka = plocha.contentsRect().width();

    QStringList problemy;
    const QByteArray& naPlose = plocha.text();
    std::int32_t zacatek = 0;
    int cisloRadku = 0;
    while (zacatek < naPlose.size()) {
        const auto konec = static_cast<std::int32_t>(naPlose.indexOf("\r\n", zacatek));
        const QString radek = cp1250::naUnicode(naPlose.mid(zacatek, konec - zacatek));
        ++cisloRadku;
        const qreal sirkaRadku = metriky.horizontalAdvance(radek);
        const bool zalomen = konec > zacatek && plocha.obdelnikZnaku(konec - 1).top() !=
                                                    plocha.obdelnikZnaku(zacatek).top();
        if (sirkaRadku > sirka || zalomen)
            problemy.append(QStringLiteral("line %1 is %2 px wide, the surface %3 px: %4")
                                .arg(cisloRadku)
                                .arg(sirkaRadku)
                                .arg(sirka)
                                .arg(radek));
        zacatek = konec + 2;
    }
    return problemy;
}

QString popisCviceni(const zdrojkurzu::CviceniKurzu& cviceni)
{
    return QStringLiteral("exercise %1 (line %2)").arg(cviceni.cislo).arg(cviceni.radek);
}

} // namespace

class TestKurzOkna : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        nastavNahradniPisma();
        QFile soubor(QStringLiteral(KURZ_TXT));
        QVERIFY2(soubor.open(QIODevice::ReadOnly), qPrintable(soubor.errorString()));
        const zdrojkurzu::PrectenyZdroj zdroj = zdrojkurzu::precti(soubor.readAll());
        QVERIFY(zdroj.chyby.empty());
        m_kurz = zdroj.kurz;
    }

    void informacniStrankaSeVejde_data()
    {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < m_kurz.cviceni.size(); ++i)
            if (m_kurz.cviceni[i].cviceni.TypCviceni == osnovy::InformacniStranka)
                QTest::addRow("cviceni %d", m_kurz.cviceni[i].cislo) << static_cast<int>(i);
    }

    void informacniStrankaSeVejde()
    {
        QFETCH(int, index);
        const zdrojkurzu::CviceniKurzu& cviceni = m_kurz.cviceni[static_cast<std::size_t>(index)];
        const QStringList problemy = problemyStranky(cviceni.cviceni.TextCviceni);
        QVERIFY2(problemy.isEmpty(),
                 qPrintable(popisCviceni(cviceni) + ":\n  " + problemy.join("\n  ")));
    }

    void radkyOpisuSeVejdou_data()
    {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < m_kurz.cviceni.size(); ++i)
            if (osnovy::jeOpis(m_kurz.cviceni[i].cviceni.TypCviceni))
                QTest::addRow("cviceni %d", m_kurz.cviceni[i].cislo) << static_cast<int>(i);
    }

    void radkyOpisuSeVejdou()
    {
        QFETCH(int, index);
        const zdrojkurzu::CviceniKurzu& cviceni = m_kurz.cviceni[static_cast<std::size_t>(index)];
        const QStringList problemy =
            problemyOpisu(cviceni.cviceni.TextCviceni, cviceni.cviceni.TypCviceni);
        QVERIFY2(problemy.isEmpty(),
                 qPrintable(popisCviceni(cviceni) + ":\n  " + problemy.join("\n  ")));
    }

    void drilyLosujiNoveZnaky()
    {
        QStringList problemy;
        for (const lekcekurzu::Lekce& lekce : lekcekurzu::lekce(m_kurz))
            for (int znak = 0; znak < 256; ++znak) {
                if (!lekce.nove[znak])
                    continue;
                double nejvicTahu = 0;
                for (std::size_t i = lekce.stranka; i < lekce.konec; ++i) {
                    const osnovy::Cviceni& c = m_kurz.cviceni[i].cviceni;
                    if (c.TypCviceni == osnovy::DrilZnaku && !c.TextCviceni.isEmpty())
                        nejvicTahu = std::max(
                            nejvicTahu, double(StavDrilu::PotrebnychSpravnych) *
                                            lekcekurzu::vyskytu(c.TextCviceni,
                                                                static_cast<unsigned char>(znak)) /
                                            c.TextCviceni.size());
                }
                if (nejvicTahu < NejmeneTahuNovehoZnaku)
                    problemy.append(
                        QStringLiteral("%1, new in exercise %2: drawn %3 times in %4 characters "
                                       "at best, at least %5")
                            .arg(popisZnaku(static_cast<unsigned char>(znak)))
                            .arg(m_kurz.cviceni[lekce.stranka].cislo)
                            .arg(nejvicTahu, 0, 'f', 1)
                            .arg(StavDrilu::PotrebnychSpravnych)
                            .arg(NejmeneTahuNovehoZnaku));
            }
        QVERIFY2(problemy.isEmpty(), qPrintable(problemy.join(u'\n')));
    }

    // The two window checks on texts that just fit and on texts one line or one
    // character too big.
    void kontrolyOdhaliPresah()
    {
        const auto radky = [](int pocet, int delka) {
            QByteArray text;
            for (int i = 0; i < pocet; ++i)
                text += (i ? "\r\n" : "") + QByteArray(delka, 'x');
            return text;
        };
        QVERIFY(problemyStranky(radky(13, 63)).isEmpty());
        QCOMPARE(problemyStranky(radky(14, 10)).size(), 1);
        QCOMPARE(problemyStranky(radky(1, 64)).size(), 1);

        QVERIFY(problemyOpisu(radky(3, 52), osnovy::Opis).isEmpty());
        const QStringList presah =
            problemyOpisu(radky(2, 52) + "\r\n" + QByteArray(52, 'x') + ' ', osnovy::Opis);
        QCOMPARE(presah.size(), 1);
        QVERIFY2(presah.front().startsWith(QStringLiteral("line 3 ")), qPrintable(presah.front()));
    }

private:
    zdrojkurzu::Kurz m_kurz;
};

QTEST_MAIN(TestKurzOkna)
#include "tst_kurz_okna.moc"
