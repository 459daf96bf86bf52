// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/keyboard/NazvyZnaku.h"
#include "core/platform/Cp1250.h"
#include "core/typing/MluvenePokyny.h"
#include "core/typing/UhozyZnaku.h"

#include <QTest>

class TestMluvenePokyny : public QObject {
    Q_OBJECT

private slots:
    // Every character the course and the tests weigh is heard as a word, never as a
    // bare sign an engine may read as anything or skip: a letter is itself, a capital
    // "velké" and the letter, every other character a name of its own.
    void kazdyVazenyZnakMaJmeno()
    {
        int vazenych = 0;
        for (int bajt = 0; bajt <= 0xFF; ++bajt) {
            if (UhozyZnaku(static_cast<unsigned char>(bajt)) == 0)
                continue;
            ++vazenych;
            const QChar znak = cp1250::znak(static_cast<unsigned char>(bajt));
            const QString nazev = klavesnice::nazevZnaku(znak.unicode());
            if (znak.isLower())
                QCOMPARE(nazev, QString(znak));
            else if (znak.isUpper())
                QCOMPARE(nazev, QStringLiteral("velké ") + znak);
            else
                QVERIFY2(nazev.size() > 1 && !nazev.contains(znak), qPrintable(nazev));
        }
        QVERIFY(vazenych > 100);
    }

    void nazvy_data()
    {
        QTest::addColumn<QString>("znak");
        QTest::addColumn<QString>("nazev");
        QTest::newRow("space") << " "
                               << "mezera";
        QTest::newRow("comma") << ","
                               << "čárka";
        QTest::newRow("full stop") << "."
                                   << "tečka";
        QTest::newRow("capital with an acute") << "Á"
                                               << "velké Á";
        QTest::newRow("d with a caron") << "ď"
                                        << "ď";
        QTest::newRow("section sign") << "§"
                                      << "paragraf";
        QTest::newRow("dead acute") << "´"
                                    << "čárka nad písmenem";
        QTest::newRow("no name: itself") << "ä"
                                         << "ä";
    }
    void nazvy()
    {
        QFETCH(QString, znak);
        QFETCH(QString, nazev);
        QCOMPARE(klavesnice::nazevZnaku(znak.at(0).unicode()), nazev);
    }

    // The word is said once, as the insertion point reaches its first character.
    void slovoNaZacatku_data()
    {
        QTest::addColumn<int>("pozice");
        QTest::addColumn<QString>("slovo");
        const QString zadne = QStringLiteral("<žádné>");
        QTest::newRow("first word") << 1 << "Žluťoučký";
        QTest::newRow("inside a word") << 2 << zadne;
        QTest::newRow("on a space") << 10 << zadne;
        QTest::newRow("after a space, the last of its line") << 11 << "kůň,, konec řádku";
        QTest::newRow("on the line break") << 15 << zadne;
        QTest::newRow("after the line break, the last of the text") << 17 << "pěl";
        QTest::newRow("past the end") << 20 << zadne;
        QTest::newRow("before the start") << 0 << zadne;
    }
    void slovoNaZacatku()
    {
        QFETCH(int, pozice);
        QFETCH(QString, slovo);
        const QByteArray text = cp1250::zUnicode(QStringLiteral("Žluťoučký kůň,\r\npěl"));
        const auto nalezene = mluvene_pokyny::slovoNaZacatku(text, pozice);
        QCOMPARE(nalezene.value_or(QStringLiteral("<žádné>")), slovo);
    }

    // The character, then the fingers of its keys as the keyboard under the text names
    // them, "+" said as "a"; a dead key's letter follows it.
    void vety_data()
    {
        QTest::addColumn<QString>("znak");
        QTest::addColumn<QString>("veta");
        QTest::newRow("capital with a caron")
            << "Č"
            << "velké Č, pravý malíček a Shift levým malíčkem, potom levý prostředníček a "
               "Shift pravým malíčkem";
        QTest::newRow("space") << " "
                               << "mezera, levý nebo pravý palec";
        QTest::newRow("dead key first") << "ó"
                                        << "ó, pravý malíček, potom pravý prsteníček";
    }
    void vety()
    {
        QFETCH(QString, znak);
        QFETCH(QString, veta);
        const int bajt = cp1250::bajt(znak.at(0).unicode());
        QCOMPARE(mluvene_pokyny::znakSPrsty(bajt), veta);
        QCOMPARE(mluvene_pokyny::chyba(bajt), QStringLiteral("chyba, má být ") + veta);
    }
};

QTEST_GUILESS_MAIN(TestMluvenePokyny)
#include "tst_mluvenepokyny.moc"
