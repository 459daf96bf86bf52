// SPDX-License-Identifier: GPL-3.0-or-later
#include "FalesnyPovrch.h"

#include "core/typing/RychlostUhozu.h"
#include "core/typing/StavPsani.h"
#include "core/typing/UhozyZnaku.h"

#include <QStringList>
#include <QTest>

namespace {

// Five distinct colours, so every colour check tells which role the rules applied; Pozadi equals
// the fake surface's starting background.
constexpr std::uint32_t Pismo = 0x000000, Spravne = 0x00FF00, Chybne = 0x0000FF, Pozadi = 0xFFFFFF,
                        PozadiChyba = 0xAAAAFF;

// Logs every hook with the state it saw, so the order of the steps shows.
struct Zaznam : ReakcePsani {
    // Set by Psani's constructor; the hooks dereference it, so a Zaznam used alone needs it set
    // before any key is processed.
    const StavPsani* stav = nullptr;
    const FalesnyPovrch* povrch = nullptr;
    QStringList udalosti;

    void chybaZapoctena() override
    {
        // The counts are read at the moment of the hook, which lets radaChybSePocitaJednou check
        // that the error is counted before the stroke penalty lands.
        udalosti << QStringLiteral("chyba %1 uhozu %2").arg(stav->PocetChyb).arg(stav->PocetUhozu);
    }
    void chybaTrva() override { udalosti << QStringLiteral("trva"); }
    void pipni() override { udalosti << QStringLiteral("pip"); }
    void predPosunemKurzoru(std::int32_t pozice) override
    {
        // Logs the surface's cursor as it is when the hook runs, so the log shows whether the
        // cursor has already moved.
        udalosti << QStringLiteral("pred %1 kurzor %2").arg(pozice).arg(povrch->kurzor);
    }
    void znakOpsan() override { udalosti << QStringLiteral("opsan %1").arg(stav->Pozice); }
    void konecTextu() override { udalosti << QStringLiteral("konec"); }
};

// Member order matters: povrch and zaznam are declared before stav, so they exist when stav's
// initializer takes them.
struct Psani {
    FalesnyPovrch povrch;
    Zaznam zaznam;
    StavPsani stav{povrch, zaznam};

    // The text becomes the surface content as given, so tests write the CR LF line ends
    // themselves. By default strokes are counted and each error costs 10 strokes.
    explicit Psani(const QByteArray& text, bool pocitaUhozy = true, std::uint16_t zaChybu = 10)
    {
        povrch.obsah = text;
        zaznam.stav = &stav;
        zaznam.povrch = &povrch;
        stav.Pravidla.PocitaUhozy = pocitaUhozy;
        stav.Pravidla.UhozuZaChybu = zaChybu;
        stav.Barvy = {Pismo, Spravne, Chybne, Pozadi, PozadiChyba};
    }

    void pis(const QByteArray& klavesy)
    {
        // The cast keeps bytes above 0x7F as 128 to 255 instead of negative values.
        for (char k : klavesy)
            stav.ZpracujZnak(static_cast<unsigned char>(k));
    }
    // Counts exact matches only, so a message with a number must be written out in full.
    int pocet(const QString& udalost) const { return zaznam.udalosti.count(udalost); }
};

} // namespace

class TestStavPsani : public QObject {
    Q_OBJECT

private slots:
    void vahyZnaku_data()
    {
        QTest::addColumn<int>("znak");
        QTest::addColumn<int>("vaha");
        // Each row pairs a byte with the stroke count UhozyZnaku must give; weight 0 covers bytes
        // outside the table, such as '*', '#', 'ä' and CR.
        QTest::newRow("č") << 0xE8 << 1;
        QTest::newRow("Č") << 0xC8 << 4;
        QTest::newRow("ó") << 0xF3 << 2;
        QTest::newRow("Ó") << 0xD3 << 3;
        QTest::newRow("ť") << 0x9D << 3;
        QTest::newRow("Ť") << 0x8D << 4;
        QTest::newRow("ů") << 0xF9 << 1;
        QTest::newRow("Ů") << 0xD9 << 4;
        QTest::newRow("§") << 0xA7 << 1;
        QTest::newRow("7") << int('7') << 2;
        QTest::newRow("*") << int('*') << 0;
        QTest::newRow("#") << int('#') << 0;
        QTest::newRow("_, with Shift") << int('_') << 2;
        QTest::newRow("space") << int(' ') << 1;
        QTest::newRow(")") << int(')') << 1;
        QTest::newRow("(") << int('(') << 2;
        QTest::newRow("ä") << 0xE4 << 0;
        QTest::newRow("Enter") << 0x0D << 0;
    }
    void vahyZnaku()
    {
        QFETCH(int, znak);
        QFETCH(int, vaha);
        // The column stores an int, so it is narrowed back to the byte that is tested.
        QCOMPARE(UhozyZnaku(static_cast<unsigned char>(znak)), vaha);
    }

    // The table holds 46, 46, 9 and 9 characters of weight 1 to 4 and nothing else.
    void vahyVsechBajtu()
    {
        // Index 0 gathers the bytes of weight 0 and is not checked; the indexing relies on every
        // weight lying in 0 to 4.
        int pocet[5] = {};
        for (int b = 0; b < 256; ++b)
            ++pocet[UhozyZnaku(static_cast<unsigned char>(b))];
        QCOMPARE(pocet[1], 46);
        QCOMPARE(pocet[2], 46);
        QCOMPARE(pocet[3], 9);
        QCOMPARE(pocet[4], 9);
    }

    void rychlost_data()
    {
        QTest::addColumn<int>("uhozu");
        QTest::addColumn<int>("sekundy");
        QTest::addColumn<int>("zaMinutu");
        // Worked cases: 5 strokes in 120 s is 2.5 a minute and rounds to 2, 7 is 3.5 and rounds to
        // 4; zero seconds gives 0, and a result past the int range is held at INT32_MAX.
        QTest::newRow("300 in 60") << 300 << 60 << 300;
        QTest::newRow("5 in 120, half to even down") << 5 << 120 << 2;
        QTest::newRow("7 in 120, half to even up") << 7 << 120 << 4;
        QTest::newRow("1 in 8, extended precision") << 1 << 8 << 7;
        QTest::newRow("negative") << -30 << 60 << -30;
        QTest::newRow("no time yet") << 50 << 0 << 0;
        QTest::newRow("huge stays in range") << INT32_MAX << 1 << INT32_MAX;
    }
    void rychlost()
    {
        QFETCH(int, uhozu);
        QFETCH(int, sekundy);
        QFETCH(int, zaMinutu);
        // The seconds column is narrowed to the 16-bit count RychlostUhozu takes.
        QCOMPARE(RychlostUhozu(uhozu, static_cast<std::uint16_t>(sekundy)), zaMinutu);
    }

    // A space is the space bar's, "_" is Shift's: neither stands for the other.
    void mezeraAPodtrzitkoJsouRuzne()
    {
        // Pozice is 1-based and points at the next character: after the five keys it stands at 6,
        // then passes the CR LF to 8, one past the 7 bytes.
        Psani p("a b_c\r\n");
        p.pis("a b_c");
        QCOMPARE(p.stav.Pozice, 8);
        QCOMPARE(p.stav.PocetChyb, 0);
        QCOMPARE(p.stav.PocetUhozu, 6); // a, space, b, c one stroke each; "_" two
        // Traced: "a" is right, the space against "_" is the first error and Pozice stays at 2,
        // "_" is right (3), "b" is right, and "_" against the space is the second error.
        Psani q("a_b c\r\n");
        q.pis("a _");
        QCOMPARE(q.stav.PocetChyb, 1);
        QCOMPARE(q.stav.Pozice, 3);
        q.pis("b_");
        QCOMPARE(q.stav.PocetChyb, 2);
    }

    void velkeAMalePismenoSeLisi()
    {
        Psani p("A\r\n");
        // A wrong key returns false, leaves Pozice on the character, keeps the error state on and
        // switches to the error background.
        QVERIFY(!p.stav.ZpracujZnak('a'));
        QCOMPARE(p.stav.PocetChyb, 1);
        QCOMPARE(p.stav.Pozice, 1);
        QVERIFY(p.stav.ChybaTrva);
        QCOMPARE(p.povrch.pozadi, PozadiChyba);
    }

    // Three wrong keys then the right one: one error, one penalty, three beeps.
    void radaChybSePocitaJednou_data()
    {
        // With PozadiHned the normal background comes back as soon as the right key is typed;
        // without it the error background is still there when the test ends.
        QTest::addColumn<bool>("pozadiHned");
        QTest::newRow("window restores the background") << false;
        QTest::newRow("background at once") << true;
    }
    void radaChybSePocitaJednou()
    {
        QFETCH(bool, pozadiHned);
        Psani p("ab\r\n");
        p.stav.Pravidla.PozadiHned = pozadiHned;
        // Traced: "a" is right, the first "x" is the error, and every "x" beeps and reports that
        // the error lasts; only the first one counts. Then "b" ends the error state.
        p.pis("axxxb");
        QCOMPARE(p.stav.PocetChyb, 1);
        // One stroke for "a", minus the 10-stroke penalty, plus one stroke for "b": -8.
        QCOMPARE(p.stav.PocetUhozu, 1 - 10 + 1);
        QCOMPARE(p.pocet(QStringLiteral("pip")), 3);
        QCOMPARE(p.pocet(QStringLiteral("trva")), 3);
        // The mistyped "b" keeps the error colour after it is typed right.
        QCOMPARE(p.povrch.barvy[0], Spravne);
        QCOMPARE(p.povrch.barvy[1], Chybne);
        QVERIFY(!p.stav.ChybaTrva);
        QCOMPARE(p.povrch.pozadi, pozadiHned ? Pozadi : PozadiChyba);
        // Counted before the penalty, as the error label's colour check needs.
        QCOMPARE(p.zaznam.udalosti.filter(QStringLiteral("chyba")),
                 QStringList{QStringLiteral("chyba 1 uhozu 1")});
    }

    void bezPocitaniUhozuNeniPenale()
    {
        // With stroke counting off there is no penalty and no stroke count, though the error still
        // counts.
        Psani p("ab\r\n", false);
        p.pis("xab");
        QCOMPARE(p.stav.PocetUhozu, 0);
        QCOMPARE(p.stav.PocetChyb, 1);
    }

    // After "ab", Pozice jumps past the CR LF to 5, the "c". Typing CR there is a wrong key, not
    // an accepted line end.
    void zalomeniRadkuSePreskakuje()
    {
        Psani p("ab\r\ncd\r\n");
        p.pis("ab");
        QCOMPARE(p.stav.Pozice, 5);
        QVERIFY(!p.stav.ZpracujZnak('\r'));
        QCOMPARE(p.stav.PocetChyb, 1);
        QVERIFY(p.stav.ZpracujZnak('c'));
        // The cursor is 0-based while Pozice is 1-based: the "c" has index 4.
        QCOMPARE(p.povrch.kurzor, 5); // just behind the "c"
    }

    void prazdneRadkyNajednou()
    {
        // Three CR LF pairs in a row are passed at once: after "ab" Pozice is 9, the "c" at index
        // 8; after "cd" it is 13, one past the 12 bytes.
        Psani p("ab\r\n\r\n\r\ncd\r\n");
        p.pis("ab");
        QCOMPARE(p.stav.Pozice, 9);
        p.pis("cd");
        QCOMPARE(p.stav.Pozice, 13);
        QVERIFY(p.stav.KonecTextu());
    }

    void osamoceneCRSeNepreskakuje()
    {
        // Only a CR followed by LF is skipped, so Pozice stays on the lone CR at 2.
        Psani p("a\rb\r\n");
        p.pis("a");
        QCOMPARE(p.stav.Pozice, 2);
    }

    // konecTextu fires once, as the last event, only when the final line end has been passed.
    void konecTextu()
    {
        Psani p("abc\r\n");
        p.pis("ab");
        QCOMPARE(p.stav.Pozice, 3);
        QVERIFY(!p.stav.KonecTextu());
        QCOMPARE(p.pocet(QStringLiteral("konec")), 0);
        p.pis("c");
        QCOMPARE(p.stav.Pozice, 6);
        QVERIFY(p.stav.KonecTextu());
        QCOMPARE(p.zaznam.udalosti.last(), QStringLiteral("konec"));
        QCOMPARE(p.pocet(QStringLiteral("konec")), 1);
        // Nothing is left to compare further keys with.
        QVERIFY(!p.stav.ZpracujZnak('x'));
        // A key after the end counts no error.
        QCOMPARE(p.stav.PocetChyb, 0);
    }

    // The tester scrolls before the insertion point moves behind the typed character.
    void poradiKrokuSpravneKlavesy()
    {
        // Typing "a" reports 1 as the next position while the cursor is still 0, then sets the
        // cursor to 1 and reports Pozice 2.
        Psani p("ab\r\n");
        p.pis("a");
        QCOMPARE(p.zaznam.udalosti,
                 (QStringList{QStringLiteral("pred 1 kurzor 0"), QStringLiteral("opsan 2")}));
        QCOMPARE(p.povrch.kurzor, 1);
    }

    void prazdnyTextNicNepocita()
    {
        // An empty text is at its end from the start: a key does nothing and no hook fires.
        Psani p("");
        QVERIFY(p.stav.KonecTextu());
        QVERIFY(!p.stav.ZpracujZnak('a'));
        QCOMPARE(p.stav.PocetChyb, 0);
        QVERIFY(p.zaznam.udalosti.isEmpty());
    }

    void neznamyZnakJeChyba()
    {
        Psani p("a\r\n");
        // -1 matches no character of the text, so it is counted as an error like any wrong key.
        QVERIFY(!p.stav.ZpracujZnak(-1));
        QCOMPARE(p.stav.PocetChyb, 1);
    }

    void sekundySeNepretoci()
    {
        Psani p("a\r\n");
        // The seconds stop at 65535 instead of wrapping to 0.
        p.stav.Sekundy = 65534;
        p.stav.PridejSekundu();
        p.stav.PridejSekundu();
        QCOMPARE(p.stav.Sekundy, std::uint16_t(65535));
    }

    void velkePenaleNepretece()
    {
        // A penalty of 65535 taken from INT32_MIN + 5 would go below the int range; the count is
        // held at INT32_MIN.
        Psani p("a\r\n", true, 65535);
        p.stav.PocetUhozu = INT32_MIN + 5;
        p.stav.ChybaPriOpisovani();
        QCOMPARE(p.stav.PocetUhozu, INT32_MIN);
    }
};

// No QApplication is created, so these tests use no widgets.
QTEST_APPLESS_MAIN(TestStavPsani)
#include "tst_stavpsani.moc"
