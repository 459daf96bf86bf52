// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/exam/PripravaZkousky.h"
#include "core/history/SouborHistorie.h"
#include "core/platform/ChybaSouboru.h"

#include "PracovniSlozka.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <set>

using namespace zkouska;

namespace {

// Only the kind and the source are set; every other field keeps its default. For an exam, the
// source is the title of its text.
historie::Zaznam zaznam(historie::Druh druh, const QString& zdroj)
{
    historie::Zaznam z;
    z.druh = druh;
    z.zdroj = zdroj;
    return z;
}

// This records an exam sat on the text with the given title.
historie::Zaznam zkouskaNa(const QString& nazev)
{
    return zaznam(historie::Druh::Zkouska, nazev);
}

} // namespace

// Which text the next exam is sat on, over the learner's history.
class TestVyberTextu : public QObject {
    Q_OBJECT

private slots:
    // Candidates are listed in the order of the titles A, B, C. Only exams count, and a round ends
    // once every shipped text has been sat. A new round also excludes the text sat last, so after
    // A, B, C the next choice is from A and B. After A, B, C, A only the A of the current round is
    // excluded. X is not a shipped text and is ignored.
    void kandidati_data()
    {
        QTest::addColumn<std::vector<historie::Zaznam>>("historie");
        QTest::addColumn<QStringList>("kandidati");
        const QString a = QStringLiteral("A"), b = QStringLiteral("B"), c = QStringLiteral("C");
        QTest::newRow("none had") << std::vector<historie::Zaznam>{} << QStringList{a, b, c};
        QTest::newRow("one had") << std::vector{zkouskaNa(b)} << QStringList{a, c};
        QTest::newRow("one left") << std::vector{zkouskaNa(a), zkouskaNa(c)} << QStringList{b};
        QTest::newRow("new round, not the last one")
            << std::vector{zkouskaNa(a), zkouskaNa(b), zkouskaNa(c)} << QStringList{a, b};
        QTest::newRow("second round") << std::vector{zkouskaNa(a), zkouskaNa(b), zkouskaNa(c), zkouskaNa(a)}
                                      << QStringList{b, c};
        QTest::newRow("practice and tests do not count")
            << std::vector{zaznam(historie::Druh::Test, a), zaznam(historie::Druh::Procviceni, b)}
            << QStringList{a, b, c};
        QTest::newRow("a text no longer shipped")
            << std::vector{zkouskaNa(a), zkouskaNa(QStringLiteral("X")), zkouskaNa(b)} << QStringList{c};
    }

    // The chooser lambda receives the number of candidates n and returns i. Calling vyberText with
    // i = 0, 1, … until i + 1 reaches n collects each candidate once, in the order vyberText
    // indexes them. For example, with n = 2 the loop stops after i = 1.
    void kandidati()
    {
        QFETCH(std::vector<historie::Zaznam>, historie);
        const QStringList nazvy{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
        QStringList vybrane;
        for (std::size_t i = 0;; ++i) {
            std::size_t pocet = 0;
            const std::size_t text = vyberText(nazvy, historie, [&](std::size_t n) {
                pocet = n;
                return i;
            });
            vybrane.append(nazvy[static_cast<qsizetype>(text)]);
            if (i + 1 >= pocet)
                break;
        }
        QTEST(vybrane, "kandidati");
    }

    // A single text is offered again even though it was the last one sat, so index 0 is returned.
    void jedinyTextSeOpakuje()
    {
        const QStringList nazvy{QStringLiteral("A")};
        QCOMPARE(vyberText(nazvy, {zkouskaNa(QStringLiteral("A"))}, [](std::size_t) { return 0; }), 0u);
    }

    // A history that cannot be read leaves every text open and says why.
    void necitelnaHistorie()
    {
        // A folder is created where the history file belongs, so reading it fails. No text is then
        // excluded, and the chooser's index 1 picks B out of A and B.
        PracovniSlozka prace;
        QVERIFY(prace.jePlatna());
        prace.zapis(NazevSouboruTextu, "= A\nx\n= B\ny\n");
        const QString profil = QStringLiteral("Uzivatele/Eva.uzi");
        prace.zapis(profil, "[Uzivatel]\r\nJmeno=Eva\r\n");
        QVERIFY(QDir().mkpath(historie::cestaHistorie(profil)));
        const PripravenaZkouska z = pripravZkousku(profil, [](std::size_t) { return 1; });
        QCOMPARE(z.zadani.text.nazev, QStringLiteral("B"));
        QVERIFY(z.varovani);
        QVERIFY2(z.varovani->startsWith(QStringLiteral("Historii výsledků nelze přečíst.")),
                 qPrintable(*z.varovani));
        QVERIFY(z.varovani->endsWith(QStringLiteral("Zkouškový text proto může být některý z "
                                                    "těch, které jste už psal.")));
    }
};

QTEST_GUILESS_MAIN(TestVyberTextu)
#include "tst_vybertextu.moc"
