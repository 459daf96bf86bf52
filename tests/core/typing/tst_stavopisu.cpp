// SPDX-License-Identifier: GPL-3.0-or-later
#include "FalesnyPovrch.h"

#include "core/typing/StavOpisu.h"

#include <QTest>

#include <optional>

// Registers the result type with Qt so it can fill a data column and be compared by QTEST; the
// comparison relies on the type's equality operator.
Q_DECLARE_METATYPE(VysledekOpisu)

namespace {

// Five different values, so each colour the tests read back from the surface identifies exactly
// one role.
constexpr SadaBarev Barvy{0x000000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0xAAAAFF};

// One copy exercise driven as its window drives it: a script of keys, ticks of the clock
// ('.') and ends of the pause watch ('!'); the end of the text or of the time is judged.
struct Opis : ReakcePsani {
    FalesnyPovrch povrch;
    // Declared after the surface because members are built in declaration order, and the state
    // keeps the surface and this object as its reactions from the start.
    StavOpisu stav{povrch, *this};
    // Stays empty until the end of the text or the expiry of the time produces a verdict; the
    // verdict test requires it to be set.
    std::optional<VysledekOpisu> vysledek;
    // Counts each beep the state asks for, so a test can see that a wrong key and a pause each
    // beep once.
    int pipnuti = 0;

    Opis(const ParametryOpisu& parametry, const QByteArray& text)
    {
        povrch.obsah = text;
        stav.nastavBarvy(Barvy);
        stav.nastavParametry(parametry);
    }

    // Each script character is one step; any byte other than '.' or '!' is a key, passed as
    // unsigned char so bytes above 0x7F are not negative. The time is judged right after the tick
    // that used it up, and later steps still run.
    void hraj(const QByteArray& skript)
    {
        for (char krok : skript) {
            if (krok == '.') {
                stav.sekunda();
                if (stav.CasVyprsel())
                    vysledek = stav.vyhodnot();
            } else if (krok == '!') {
                stav.pauza();
            } else {
                stav.stisk(static_cast<unsigned char>(krok));
            }
        }
    }

    // Called when the text is typed out; the type 5 test shows it is not reached there, because
    // that type starts the text again instead.
    void konecTextu() override { vysledek = stav.vyhodnot(); }
    void pipni() override { ++pipnuti; }
};

// Fields in the order the result holds them: parameters, seconds, passed, errors, speed, strokes.
VysledekOpisu vysledek(ParametryOpisu p, std::uint16_t sekundy, bool splneno, std::int32_t chyby,
                       std::int32_t rychlost, std::int32_t uhozu)
{
    return {p, sekundy, splneno, chyby, rychlost, uhozu};
}

} // namespace

class TestStavOpisu : public QObject {
    Q_OBJECT

private slots:
    // The verdict of each type, and the figures it is drawn from.
    void verdikt_data()
    {
        QTest::addColumn<ParametryOpisu>("parametry");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("skript");
        QTest::addColumn<VysledekOpisu>("vysledek");

        const ParametryOpisu bezChyb{osnovy::Opis, 0, 0, 0};
        // The script types no line breaks, yet the text still ends after "d".
        QTest::newRow("2: no error passes")
            << bezChyb << QByteArray("ab \r\ncd\r\n") << QByteArray("ab cd")
            << vysledek(bezChyb, 0, true, 0, 0, 0);
        QTest::newRow("2: one error too many")
            << bezChyb << QByteArray("ab\r\n") << QByteArray("axb")
            << vysledek(bezChyb, 0, false, 1, 0, 0);
        const ParametryOpisu dveChyby{osnovy::Opis, 0, 2, 0};
        // "x", then "a", then "xx" as one run: two errors, and two are allowed, so it passes.
        QTest::newRow("2: a run of wrong keys is one error")
            << dveChyby << QByteArray("abc\r\n") << QByteArray("xaxxbc")
            << vysledek(dveChyby, 0, true, 2, 0, 0);

        const ParametryOpisu limit{osnovy::OpisSLimitem, 3, 5, 0};
        // Two ticks, then "c" ends the text at 2 s, inside the limit of 3 with no errors.
        QTest::newRow("3: in time") << limit << QByteArray("abc\r\n") << QByteArray("ab..c")
                                    << vysledek(limit, 2, true, 0, 0, 0);
        // The third tick uses up the limit before the text is done; the single error is within the
        // 5 allowed, so the time alone fails it.
        QTest::newRow("3: time runs out") << limit << QByteArray("abc\r\n") << QByteArray("xa...")
                                          << vysledek(limit, 3, false, 1, 0, 0);
        const ParametryOpisu bezLimitu{osnovy::OpisSLimitem, 0, 0, 0};
        QTest::newRow("3: a limit of 0 ends with the first second")
            << bezLimitu << QByteArray("abc\r\n") << QByteArray("a.")
            << vysledek(bezLimitu, 1, false, 0, 0, 0);

        // −1 stroke in 2 s shows −30; the pause and the last key come after that tick.
        const ParametryOpisu rychlost{osnovy::OpisNaRychlost, 0, 30, 10};
        // After that tick the pause adds the second error and "j" the tenth stroke: 10 strokes
        // less 2 errors × 10 gives −10, but −30 is what the tick showed and what is judged, below
        // the 30 required.
        QTest::newRow("4: the speed the last tick showed is judged")
            << rychlost << QByteArray("abcdefghij\r\n") << QByteArray("ax.bcdefghi.!j")
            << vysledek(rychlost, 2, false, 2, -30, 10 - 20);
        const ParametryOpisu presne{osnovy::OpisNaRychlost, 0, 300, 0};
        // Five strokes at the 1 s tick show 5 × 60 / 1 = 300, exactly the requirement; "fghij"
        // raises the strokes to 10 but is not judged.
        QTest::newRow("4: reached exactly")
            << presne << QByteArray("abcdefghij\r\n") << QByteArray("abcde.fghij")
            << vysledek(presne, 1, true, 0, 300, 10);
        const ParametryOpisu jeden{osnovy::OpisNaRychlost, 0, 1, 0};
        // No tick has shown a speed, so 0 is judged against a requirement of 1 and fails, though 2
        // strokes were made.
        QTest::newRow("4: typed out before the first tick")
            << jeden << QByteArray("ab\r\n") << QByteArray("ab")
            << vysledek(jeden, 0, false, 0, 0, 2);

        // The text starts over; only the time ends the exercise.
        const ParametryOpisu opakovani{osnovy::OpakovanyOpisNaRychlost, 3, 60, 0};
        // "abcd" finishes the text, which starts over; the strokes keep counting, so the third
        // tick shows 5 × 60 / 3 = 100, which meets 60 when the 3 s limit runs out.
        QTest::newRow("5: goes on over the text until the time is up")
            << opakovani << QByteArray("ab\r\ncd\r\n") << QByteArray("abcd.a..")
            << vysledek(opakovani, 3, true, 0, 100, 5);
    }

    void verdikt()
    {
        QFETCH(ParametryOpisu, parametry);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, skript);
        Opis o(parametry, text);
        o.hraj(skript);
        QVERIFY(o.vysledek);
        QTEST(*o.vysledek, "vysledek");
        QVERIFY(o.stav.Ukonceno());
        QVERIFY(!o.stav.PrijimaKlavesy());
        QVERIFY(!o.stav.HodinyBezi() && !o.stav.HlidaPauzu());
    }

    // When the window runs its clock and its pause watch.
    void hodinyAPauza_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<bool>("hodiny");
        QTest::newRow("2") << 2 << false;
        QTest::newRow("3") << 3 << true;
        QTest::newRow("4") << 4 << true;
        QTest::newRow("5") << 5 << true;
    }
    void hodinyAPauza()
    {
        QFETCH(int, typ);
        QFETCH(bool, hodiny);
        Opis o({static_cast<std::uint8_t>(typ), 60, 60, 0}, "abc\r\n");
        QVERIFY(!o.stav.HodinyBezi() && !o.stav.HlidaPauzu());
        // A penalty of 0, so the type alone decides whether the clock runs.
        o.hraj("x"); // a wrong first key starts the clock too, but no pause watch
        QCOMPARE(o.stav.HodinyBezi(), hodiny);
        QVERIFY(!o.stav.HlidaPauzu());
        QCOMPARE(o.povrch.pozadi, Barvy.BarvaPozadiPriChybe);
        o.hraj("a");
        QVERIFY(o.stav.HlidaPauzu());
        QCOMPARE(o.povrch.pozadi, Barvy.BarvaPozadi); // restored once the key is handled
        o.hraj("!");
        QVERIFY(!o.stav.HlidaPauzu());
        QCOMPARE(o.stav.psani().PocetChyb, 2);
        // One beep for the wrong key and one for the pause, matching the two errors.
        QCOMPARE(o.pipnuti, 2);
        QCOMPARE(o.stav.psani().OcekavanyZnak(), int('b'));
        o.stav.ukonci();
        o.hraj("b");
        QCOMPARE(o.stav.psani().Pozice, 2); // no key counts once the window has closed
        QVERIFY(!o.stav.HodinyBezi());
    }

    // Strokes and penalties count only where the speed is judged.
    void uhozyJenPriRychlosti_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<int>("uhozu");
        QTest::newRow("2") << 2 << 0;
        QTest::newRow("3") << 3 << 0;
        QTest::newRow("4") << 4 << 3 - 7;
        QTest::newRow("5") << 5 << 3 - 7;
    }
    void uhozyJenPriRychlosti()
    {
        QFETCH(int, typ);
        // "a" is 1 stroke and "B" 2 (with Shift); the error costs 7, so 3 − 7 = −4 where speed is
        // judged.
        Opis o({static_cast<std::uint8_t>(typ), 60, 60, 7}, "aBc\r\n");
        o.hraj("axB");
        QTEST(o.stav.psani().PocetUhozu, "uhozu");
    }

    // The error count turns to the error colour past the criterion, whatever the type.
    void prilisMnohoChyb()
    {
        Opis o({osnovy::OpisNaRychlost, 0, 1, 0}, "ab\r\n");
        // Criterion 1: one error is not too many; the pause after "a" makes a second one that is.
        o.hraj("x");
        QVERIFY(!o.stav.PrilisMnohoChyb());
        o.hraj("a!");
        QVERIFY(o.stav.PrilisMnohoChyb());
    }

    void typ5ZacinaZnovu()
    {
        Opis o({osnovy::OpakovanyOpisNaRychlost, 60, 60, 0}, "ab\r\ncd\r\n");
        o.hraj("abc");
        QCOMPARE(o.povrch.barvy[0], Barvy.BarvaSpravnych);
        o.hraj("d");
        QVERIFY(!o.vysledek);
        // The restart puts the position back on the first character and returns the four typed
        // characters (0, 1, 4, 5; 2 and 3 are the line break) to the font colour.
        QCOMPARE(o.stav.psani().Pozice, 1);
        for (std::int32_t p : {0, 1, 4, 5})
            QCOMPARE(o.povrch.barvy[p], Barvy.BarvaPisma);
        QCOMPARE(o.povrch.zobrazeno, 0);
        QVERIFY(o.stav.HlidaPauzu() && o.stav.HodinyBezi());
        o.hraj("a");
        // The count goes on across the restart: four strokes before it and one after it.
        QCOMPARE(o.stav.psani().PocetUhozu, 5);
    }

    void prazdnyTextNicNeprijme()
    {
        // With no text nothing starts: no keys, no clock, no beep.
        Opis o({osnovy::OpisSLimitem, 60, 0, 0}, "");
        QVERIFY(!o.stav.PrijimaKlavesy());
        o.hraj("ab");
        QVERIFY(!o.stav.HodinyBezi());
        QCOMPARE(o.pipnuti, 0);
    }

    void zbyvajiciCas()
    {
        Opis o({osnovy::OpisSLimitem, 2, 0, 0}, "abc\r\n");
        QCOMPARE(o.stav.ZbyvajiciCas(), std::uint16_t(2));
        o.stav.sekunda();
        QCOMPARE(o.stav.ZbyvajiciCas(), std::uint16_t(1));
        QVERIFY(!o.stav.CasVyprsel());
        o.stav.sekunda();
        // The remaining time stops at 0 and does not wrap past it.
        o.stav.sekunda(); // past the limit it stays at 0
        QCOMPARE(o.stav.ZbyvajiciCas(), std::uint16_t(0));
        QVERIFY(o.stav.CasVyprsel());
    }

    // The parameters of a course record: the low 16 bits of the fields its type carries.
    void parametryZKurzu_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<ParametryOpisu>("parametry");
        QTest::newRow("2: no time, no penalty") << 2 << ParametryOpisu{2, 0, 65535, 0};
        QTest::newRow("3: no penalty") << 3 << ParametryOpisu{3, 4464, 65535, 0};
        QTest::newRow("4: no time") << 4 << ParametryOpisu{4, 0, 65535, 1};
        QTest::newRow("5: all three") << 5 << ParametryOpisu{5, 4464, 65535, 1};
    }
    void parametryZKurzu()
    {
        QFETCH(int, typ);
        osnovy::Cviceni cviceni;
        cviceni.TypCviceni = static_cast<std::uint8_t>(typ);
        // Each field overflows 16 bits: 70000 keeps 70000 − 65536 = 4464, 0xFFFFFFFF keeps 65535
        // and 0x10001 keeps 1; a type that carries no time or no penalty gets 0 there.
        cviceni.CasovyLimit = 70000;
        cviceni.Kriterium = 0xFFFFFFFF;
        cviceni.UhozuZaChybu = 0x10001;
        QTEST(parametryOpisu(cviceni), "parametry");
    }
};

QTEST_APPLESS_MAIN(TestStavOpisu)
#include "tst_stavopisu.moc"
