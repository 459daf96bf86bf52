// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform/Cp1250.h"
#include "core/typing/ZadaniCviceni.h"

#include <QTest>

// Expected briefings are written with " / " where the box starts a new line.
class TestZadaniCviceni : public QObject {
    Q_OBJECT

private slots:
    // K is the allowed error count for kinds 2 and 3 but the required speed for 4 and 5. L is the
    // time limit, used by 3 and 5. P is the penalty in strokes, used by 4 and 5.
    void zadani_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<int>("L");
        QTest::addColumn<int>("K");
        QTest::addColumn<int>("P");
        QTest::addColumn<QString>("zadani");
        // Wording by count: no error and one error get their own sentence. For kind 2, K of 2 or
        // more gets "Povolený počet chyb: K" without a full stop. Kind 3 says "Povoleny jsou K
        // chyby." for 2 to 4 and "Povoleno je K chyb." from 5.
        QTest::newRow("2, no error")
            << 2 << 0 << 0 << 0 << "Bez časového limitu opište bez chyby celý text.";
        QTest::newRow("2, one error")
            << 2 << 0 << 1 << 0 << "Bez časového limitu opište celý text nejvýše s jednou chybou.";
        QTest::newRow("2, K=2 has no full stop")
            << 2 << 0 << 2 << 0 << "Bez časového limitu opište celý text. / Povolený počet chyb: 2";
        QTest::newRow("2, K=3") << 2 << 0 << 3 << 0
                                << "Bez časového limitu opište celý text. / Povolený počet chyb: 3";
        QTest::newRow("3, no error")
            << 3 << 60 << 0 << 0 << "V časovém limitu 60 vteřin opište bez chyby celý text.";
        QTest::newRow("3, one error")
            << 3 << 120 << 1 << 0
            << "V časovém limitu 120 vteřin opište celý text nejvýše s jednou chybou.";
        QTest::newRow("3, K=2")
            << 3 << 90 << 2 << 0
            << "V časovém limitu 90 vteřin opište celý text. / Povoleny jsou 2 chyby.";
        QTest::newRow("3, K=4")
            << 3 << 90 << 4 << 0
            << "V časovém limitu 90 vteřin opište celý text. / Povoleny jsou 4 chyby.";
        QTest::newRow("3, K=5")
            << 3 << 90 << 5 << 0
            << "V časovém limitu 90 vteřin opište celý text. / Povoleno je 5 chyb.";
        QTest::newRow("3, K=21")
            << 3 << 90 << 21 << 0
            << "V časovém limitu 90 vteřin opište celý text. / Povoleno je 21 chyb.";
        // Shared start of kind 4. The speed always takes "úhozů", even for 1, as the K=1 row
        // checks.
        const QString typ4 =
            QStringLiteral("Opište celé cvičení. / Pro splnění cvičení musíte dosáhnout rychlosti "
                           "alespoň 100 úhozů za minutu. / Za chybu se vám ");
        // Penalty wording: 1 takes "odečte 1 úhoz", 2 to 4 take "odečtou … úhozy", and 0 or 5 and
        // more take "odečte … úhozů".
        QTest::newRow("4, P=0") << 4 << 0 << 100 << 0 << typ4 + "odečte 0 úhozů.";
        QTest::newRow("4, P=1") << 4 << 0 << 100 << 1 << typ4 + "odečte 1 úhoz.";
        QTest::newRow("4, P=2") << 4 << 0 << 100 << 2 << typ4 + "odečtou 2 úhozy.";
        QTest::newRow("4, P=4") << 4 << 0 << 100 << 4 << typ4 + "odečtou 4 úhozy.";
        QTest::newRow("4, P=5") << 4 << 0 << 100 << 5 << typ4 + "odečte 5 úhozů.";
        QTest::newRow("4, K=1 keeps the plural")
            << 4 << 0 << 1 << 65535
            << "Opište celé cvičení. / Pro splnění cvičení musíte dosáhnout "
               "rychlosti alespoň 1 úhozů za minutu. / Za chybu se vám odečte "
               "65535 úhozů.";
        // Kind 5 states its time in the first sentence and ends every briefing with the sentence
        // in znovu.
        const QString typ5 =
            QStringLiteral("Opisujte cvičení. Po dobu 300 vteřin. / Pro splnění cvičení musíte "
                           "dosáhnout rychlosti alespoň 150 úhozů za minutu. / Za chybu se vám ");
        const QString znovu =
            QStringLiteral(" Po opsání celého textu začněte text opisovat znovu.");
        QTest::newRow("5, P=20") << 5 << 300 << 150 << 20 << typ5 + "odečte 20 úhozů." + znovu;
        QTest::newRow("5, P=0") << 5 << 300 << 150 << 0 << typ5 + "odečte 0 úhozů." + znovu;
        QTest::newRow("5, P=1") << 5 << 300 << 150 << 1 << typ5 + "odečte 1 úhoz." + znovu;
        QTest::newRow("5, P=4") << 5 << 300 << 150 << 4 << typ5 + "odečtou 4 úhozy." + znovu;
        QTest::newRow("5, P=5") << 5 << 300 << 150 << 5 << typ5 + "odečte 5 úhozů." + znovu;
        // A kind that is no copy exercise gets an empty briefing whatever its numbers.
        QTest::newRow("not a copy exercise") << 1 << 10 << 10 << 10 << "";
    }
    void zadani()
    {
        QFETCH(int, typ);
        QFETCH(int, L);
        QFETCH(int, K);
        QFETCH(int, P);
        QFETCH(QString, zadani);
        const QByteArray text =
            ZadaniCviceni({static_cast<std::uint8_t>(typ), static_cast<std::uint16_t>(L),
                           static_cast<std::uint16_t>(K), static_cast<std::uint16_t>(P)});
        // replace changes the fetched copy in place; naUnicode turns the bytes into text so they
        // can be compared.
        QCOMPARE(cp1250::naUnicode(text),
                 zadani.replace(QStringLiteral(" / "), QStringLiteral("\r\n")));
    }

    // The bytes themselves: Windows-1250 letters, CR LF, no trailing line break.
    void bajtProBajt()
    {
        // The literal is split so that a hex escape is not followed by a letter that could be a
        // hex digit and join the escape. The expected bytes end without a line break.
        QCOMPARE(ZadaniCviceni({osnovy::Opis, 0, 3, 0}),
                 QByteArray("Bez \xE8"
                            "asov\xE9ho limitu opi\x9Ate cel\xFD text.\r\n"
                            "Povolen\xFD po\xE8"
                            "et chyb: 3"));
    }
};

QTEST_APPLESS_MAIN(TestZadaniCviceni)
#include "tst_zadanicviceni.moc"
