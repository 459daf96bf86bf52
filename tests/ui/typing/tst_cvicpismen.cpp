// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cekani.h"
#include "FalesnaInterakce.h"
#include "NahodaPodlePoradi.h"
#include "Vstup.h"
#include "core/platform/Cp1250.h"
#include "ui/platform/KlavesovyVstup.h"
#include "ui/platform/ModalniVysledek.h"
#include "ui/typing/UCvicPismen.h"
#include "ui/typing/UkazatelCasu.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <deque>
#include <memory>

// One way of closing the window.
using Zavreni = std::function<void(TFormCvicPismen&)>;
// Zavreni is registered so that it can be a QTest data column.
Q_DECLARE_METATYPE(Zavreni)

namespace {

using Druh = FalesnaInterakce::Druh;

// One drill as the lesson runner prepares it, shown without a modal loop so the test can
// drive it key by key and tick by tick. The characters come in the order of `indexy`
// (indices into the set), then the first one of the set.
struct Drill {
    // The fake is declared before okno, which is built with references to it and to beh.
    FalesnaInterakce interakce;
    BehDrilu beh;
    TFormCvicPismen okno{interakce, beh};

    // nahodaPodlePoradi feeds the given indices to the drill in order. With no indices, every draw
    // is the first character of the set.
    explicit Drill(const QByteArray& znaky, std::deque<int> indexy = {})
        : beh({znaky, QStringLiteral("Cvičení 7")}, nahodaPodlePoradi(std::move(indexy)))
    {
        okno.show();
    }

    QString znak() const { return okno.lblZnak->text(); }
    // The label's first character is turned back into its code-page byte, the form FormKeyPress
    // takes.
    int zobrazeny() const { return cp1250::bajt(znak().at(0).unicode()); }
    // The byte goes straight to the key handler, with no key event.
    void napisZobrazeny() { okno.FormKeyPress(zobrazeny()); }
    // The right key for the shown character and the end of the pause after it.
    void spravne(int kolikrat)
    {
        // Each round types the shown character and then ends the pause, so the next character is
        // on display for the next round.
        for (int i = 0; i < kolikrat; ++i) {
            napisZobrazeny();
            okno.TimPauzaTimer();
        }
    }
    // The three states the drill moves between are told apart by its two timers and by whether the
    // label is empty.
    bool neomezeneCekani() const
    {
        return !okno.TimCasNaNapsani->isActive() && !okno.TimPauza->isActive() && !znak().isEmpty();
    }
    bool omezeneCekani() const
    {
        return okno.TimCasNaNapsani->isActive() && !okno.TimPauza->isActive();
    }
    bool pauza() const
    {
        // During the pause the label is empty and only the pause timer runs.
        return okno.TimPauza->isActive() && !okno.TimCasNaNapsani->isActive() && znak().isEmpty();
    }
    int pokus() const { return okno.lblCisloPokusu->text().toInt(); }
    int pipnuti() const { return interakce.pocet(Druh::Pipnuti); }
    // The column height in pixels, or −1 when the two columns disagree in height or top or do not
    // end at the bottom edge of 280.
    int vyskaSloupcu() const
    {
        // Both columns always show the same, grown up from the bottom of the red one.
        const QRect pravy = okno.ShProcent1->geometry(), levy = okno.ShProcent2->geometry();
        // A −1 makes every height comparison fail when the columns disagree.
        if (pravy.height() != levy.height() || pravy.top() != levy.top() || pravy.bottom() != 280)
            return -1;
        return pravy.height();
    }
};

// Turns the first character of a UTF-8 literal into its code-page byte.
unsigned char b(const char* utf8)
{
    return static_cast<unsigned char>(cp1250::bajt(QString::fromUtf8(utf8).at(0).unicode()));
}

} // namespace

class TestCvicPismen : public QObject {
    Q_OBJECT

private slots:
    void vychoziStav()
    {
        // Index 1 makes "b" the first character shown.
        Drill d("abc", {1});
        QCOMPARE(d.okno.windowTitle(), QStringLiteral("Cvičení 7"));
        QCOMPARE(
            d.okno.MemoInfo->text().split(u'\n'),
            (QStringList{
                "Opisujte zobrazující se znaky.",
                "Při každém správně opsaném znaku se zvětší zelený sloupec. Jestliže zelený ",
                "sloupec dosáhne vrcholu červeného sloupce, pak úspěšně splníte cvičení.",
                "Jestliže při opisování uděláte chybu, nebo nestihnete znak opsat, pak musíte ",
                "začít opisovat znovu."}));
        QCOMPARE(d.okno.lblPopisekCisloPokusu->text(), QStringLiteral("Číslo pokusu:"));
        QCOMPARE(d.pokus(), 1);
        QCOMPARE(d.znak(), QStringLiteral("b"));
        QVERIFY(d.neomezeneCekani());
        // The time bar starts full at 10 of 10.
        QCOMPARE(d.okno.PBCasNaNapsani->value(), 10);
        QCOMPARE(d.okno.PBCasNaNapsani->maximum(), 10);
        QCOMPARE(d.vyskaSloupcu(), 0);
        // A right key is followed by a 500 ms pause with an empty label.
        QCOMPARE(d.okno.TimPauza->interval(), 500);
        QCOMPARE(d.okno.Ukoncvien1->text(), QStringLiteral("&Ukončit cvičení (CTRL+K)"));
    }

    void prvniZnakCekaBezCasu()
    {
        Drill d("abc", {1});
        // The first character waits without a clock. Wrong keys there, an uppercase B included,
        // are ignored: no beep and no new attempt.
        d.okno.FormKeyPress('x');
        d.okno.FormKeyPress('B');
        QCOMPARE(d.pipnuti(), 0);
        QCOMPARE(d.pokus(), 1);
        QCOMPARE(d.znak(), QStringLiteral("b"));
        QVERIFY(d.neomezeneCekani());
        d.okno.FormKeyPress('b');
        QCOMPARE(d.okno.PocetSpravnych(), 1);
        // One right character of 14 raises the columns to 11 pixels.
        QCOMPARE(d.vyskaSloupcu(), 11);
        QVERIFY(d.pauza());
    }

    void pauzaPakCasovaneCekani()
    {
        // "a" comes first, then the space, which is shown as "_".
        Drill d("a b", {0, 1});
        d.napisZobrazeny();
        QVERIFY(d.pauza());
        // Nothing matches an empty label, not even a space; nothing is counted either.
        for (int znak : {int(' '), int('_'), int('a'), int('x')})
            d.okno.FormKeyPress(znak);
        QVERIFY(d.pauza());
        QCOMPARE(d.okno.PocetSpravnych(), 1);
        QCOMPARE(d.pipnuti(), 0);
        d.okno.TimPauzaTimer();
        QCOMPARE(d.znak(), QStringLiteral("_"));
        QVERIFY(d.omezeneCekani());
        // The space waits 100 ms a tick, ten ticks on the bar.
        QCOMPARE(d.okno.TimCasNaNapsani->interval(), 100);
        QCOMPARE(d.okno.PBCasNaNapsani->value(), 10);
    }

    void chybaVCasovanemCekani()
    {
        // Without indices every character is "a". Thirteen right ones raise the columns to 139
        // pixels.
        Drill d("abc");
        d.spravne(13);
        QCOMPARE(d.vyskaSloupcu(), 139);
        // Two ticks take the bar from 10 to 8 before the wrong key.
        d.okno.TimCasNaNapsaniTimer();
        d.okno.TimCasNaNapsaniTimer();
        // A wrong key in timed waiting starts attempt 2 with a beep. The count and the columns
        // drop to 0, and the next character waits untimed.
        d.okno.FormKeyPress('x');
        QCOMPARE(d.pokus(), 2);
        QCOMPARE(d.pipnuti(), 1);
        QCOMPARE(d.okno.PocetSpravnych(), 0);
        QCOMPARE(d.vyskaSloupcu(), 0);
        QCOMPARE(d.znak(), QStringLiteral("a"));
        QVERIFY(d.neomezeneCekani());
        QCOMPARE(d.okno.PBCasNaNapsani->value(), 8); // stays where the clock stopped
        // The same character now waits untimed: more wrong keys are neither counted nor sounded.
        d.okno.FormKeyPress('y');
        d.okno.FormKeyPress(klavesy::NeznamyZnak);
        QCOMPARE(d.pokus(), 2);
        QCOMPARE(d.pipnuti(), 1);
        // A right key starts a new run: the count becomes 1, the bar is full again, and the pause
        // begins.
        d.okno.FormKeyPress('a');
        QCOMPARE(d.okno.PocetSpravnych(), 1);
        QCOMPARE(d.vyskaSloupcu(), 11);
        QCOMPARE(d.okno.PBCasNaNapsani->value(), 10);
        QVERIFY(d.pauza());
    }

    void vyprseniCasu()
    {
        // "a" is shown untimed and "b" timed, then "c" waits on the clock.
        Drill d("abc", {0, 1, 2});
        d.spravne(2); // a untimed, then b timed; c is on display
        QCOMPARE(d.znak(), QStringLiteral("c"));
        // Nine ticks leave one tenth of the bar. The tenth tick is the one that expires.
        for (int tik = 0; tik < 9; ++tik)
            d.okno.TimCasNaNapsaniTimer();
        QCOMPARE(d.pokus(), 1);
        QCOMPARE(d.znak(), QStringLiteral("c"));
        d.okno.TimCasNaNapsaniTimer();
        // A new character replaces the missed one before the error is counted.
        QCOMPARE(d.znak(), QStringLiteral("a"));
        QCOMPARE(d.pokus(), 2);
        QCOMPARE(d.pipnuti(), 1);
        QCOMPARE(d.okno.PocetSpravnych(), 0);
        QCOMPARE(d.vyskaSloupcu(), 0);
        // The bar stays empty until the next right key.
        QCOMPARE(d.okno.PBCasNaNapsani->value(), 0);
        QVERIFY(d.neomezeneCekani());
        // The missed "c" is now just a wrong key in untimed waiting, with no beep and no new
        // attempt.
        d.okno.FormKeyPress('c');
        QCOMPARE(d.pipnuti(), 1);
        QCOMPARE(d.okno.PBCasNaNapsani->value(), 0);
        d.okno.FormKeyPress('a');
        QCOMPARE(d.okno.PocetSpravnych(), 1);
        QCOMPARE(d.okno.PBCasNaNapsani->value(), 10);
    }

    void ctrnactVRadeSplni()
    {
        // The indices give b, a, b, and then "a" for every later draw.
        Drill d("ab", {1, 0, 1});
        d.spravne(13);
        QCOMPARE(d.interakce.zpravy(), QStringList());
        // The 14th right character completes the drill within this call. The success message names
        // the attempt count, and the window closes with OK.
        d.napisZobrazeny();
        QCOMPARE(
            d.interakce.texty(Druh::Zprava),
            QStringList{QStringLiteral("Cvičení jste úspěšně zvládl.\r\n\r\nPočet pokusů: 1")});
        QCOMPARE(d.okno.result(), modalni::OK);
        QCOMPARE(d.beh.konec(), KonecBehu::Splneno);
        QVERIFY(!d.okno.isVisible());
        // 14 right characters fill the columns to their full 150 pixels.
        QCOMPARE(d.vyskaSloupcu(), 150);
        QVERIFY(!d.okno.TimPauza->isActive());
        QVERIFY(!d.okno.TimCasNaNapsani->isActive());
    }

    void splneniPoChybachUvadiPocetPokusu()
    {
        // Attempt 2 follows the wrong key after five right ones. Attempt 3 follows the timeout
        // after three more. Then 14 in a row finish the drill.
        Drill d("a");
        d.spravne(5);
        d.okno.FormKeyPress('x'); // attempt 2
        d.spravne(3);
        for (int tik = 0; tik < 10; ++tik) // attempt 3
            d.okno.TimCasNaNapsaniTimer();
        d.spravne(14);
        QCOMPARE(d.interakce.texty(Druh::Zprava).value(0),
                 QStringLiteral("Cvičení jste úspěšně zvládl.\r\n\r\nPočet pokusů: 3"));
        QCOMPARE(d.okno.result(), modalni::OK);
    }

    void sloupce_data()
    {
        QTest::addColumn<int>("spravnych");
        QTest::addColumn<int>("vyska");
        // Each height is 150 × n ÷ 14 rounded to the nearest pixel. For example, n = 4 gives
        // 42.86, which becomes 43, and n = 2 gives 21.43, which becomes 21.
        const int vysky[] = {0, 11, 21, 32, 43, 54, 64, 75, 86, 96, 107, 118, 129, 139, 150};
        for (int n = 0; n <= 14; ++n)
            QTest::addRow("%d right", n) << n << vysky[n];
    }

    void sloupce()
    {
        QFETCH(int, spravnych);
        QFETCH(int, vyska);
        Drill d("ab");
        d.spravne(spravnych);
        QCOMPARE(d.vyskaSloupcu(), vyska);
        // The column's accessible description gives the count as "n ze 14".
        QCOMPARE(d.okno.ShProcentPozadi1->accessibleDescription(),
                 QStringLiteral("%1 ze 14").arg(spravnych));
    }

    // The clock ticks 50 ms × (1 + the character's stroke weight); a character that costs
    // no stroke keeps the interval of the one before.
    void intervalZnaku_data()
    {
        QTest::addColumn<QByteArray>("znaky");
        QTest::addColumn<int>("interval");
        // Builds a one-byte set from the code-page byte of one character.
        const auto z = [](const char* utf8) { return QByteArray(1, static_cast<char>(b(utf8))); };
        QTest::newRow("a") << z("a") << 100;
        QTest::newRow("space") << QByteArray(" ") << 100;
        QTest::newRow("underscore, with Shift") << QByteArray("_") << 150;
        QTest::newRow("ů") << z("ů") << 100;
        QTest::newRow("A") << z("A") << 150;
        QTest::newRow("digit") << z("7") << 150;
        QTest::newRow("ó") << z("ó") << 150;
        QTest::newRow("ť") << z("ť") << 200;
        QTest::newRow("Á") << z("Á") << 200;
        QTest::newRow("Š") << z("Š") << 250;
        QTest::newRow("Ů") << z("Ů") << 250;
        // "$" is the only character, so the untimed "$" before it costs no stroke either and the
        // starting 100 ms stays.
        QTest::newRow("$ as the first timed") << QByteArray("$") << 100;
        // The untimed "Š" sets 250 ms, and the timed "$" after it keeps that interval.
        QTest::newRow("$ after Š") << z("Š") + "$" << 250;
    }

    void intervalZnaku()
    {
        QFETCH(QByteArray, znaky);
        QFETCH(int, interval);
        // The first character of the set is shown untimed, then the last one timed, and the timed
        // one's interval is checked.
        Drill d(znaky, {0, int(znaky.size()) - 1});
        d.spravne(1);
        QVERIFY(d.omezeneCekani());
        QCOMPARE(d.okno.TimCasNaNapsani->interval(), interval);
    }

    // A space is shown as "_" and wants the space bar; an underscore of the set is shown
    // alike but wants Shift and the hyphen key. Each key is wrong for the other.
    void mezeraAPodtrzitko_data()
    {
        QTest::addColumn<QByteArray>("znaky");
        QTest::addColumn<QString>("spravne");
        QTest::addColumn<QString>("chybne");
        QTest::newRow("space") << QByteArray(" ") << QStringLiteral(" ") << QStringLiteral("_");
        QTest::newRow("underscore")
            << QByteArray("_") << QStringLiteral("_") << QStringLiteral(" ");
    }
    void mezeraAPodtrzitko()
    {
        QFETCH(QByteArray, znaky);
        QFETCH(QString, spravne);
        QFETCH(QString, chybne);
        Drill d(znaky, {});
        QCOMPARE(d.znak(), QStringLiteral("_"));
        // Real key events go through the key input path, unlike FormKeyPress.
        vstup::pis(&d.okno, spravne);
        QCOMPARE(d.okno.PocetSpravnych(), 1);
        d.okno.TimPauzaTimer();
        // The other key is wrong for this character. The count drops to 0 and attempt 2 begins.
        vstup::pis(&d.okno, chybne);
        QCOMPARE(d.okno.PocetSpravnych(), 0);
        QCOMPARE(d.pokus(), 2);
    }

    void skutecneKlavesyASlozeneZnaky()
    {
        // zUnicode gives the code-page bytes of the four characters.
        const QByteArray znaky = cp1250::zUnicode(u"ťÓžQ");
        Drill d(znaky, {0, 1, 2, 3});
        vstup::slozeny(&d.okno, QStringLiteral("ť")); // dead key ˇ + t
        vstup::slozeny(&d.okno, QStringLiteral("Ó")); // during the pause: nothing
        d.okno.TimPauzaTimer();
        vstup::slozeny(&d.okno, QStringLiteral("Ó"));
        d.okno.TimPauzaTimer();
        vstup::pis(&d.okno, QStringLiteral("ž"));
        d.okno.TimPauzaTimer();
        vstup::klavesa(&d.okno, Qt::Key_Shift); // types nothing, judges nothing
        // Q comes with Shift held, as a real uppercase letter would.
        vstup::klavesa(&d.okno, Qt::Key_Q, QStringLiteral("Q"), Qt::ShiftModifier);
        QCOMPARE(d.okno.PocetSpravnych(), 4);
        // All four characters were right, whether composed, typed or shifted, and none beeped.
        QCOMPARE(d.pipnuti(), 0);
    }

    void escapeJeChybnaKlavesa()
    {
        Drill d("ab", {0, 1});
        d.spravne(1);
        // Escape does not close the drill. It is a wrong key in timed waiting and starts attempt
        // 2.
        vstup::klavesa(&d.okno, Qt::Key_Escape, QStringLiteral("\x1b"));
        QCOMPARE(d.pokus(), 2);
        QVERIFY(d.okno.isVisible());
    }

    void jedenZnakPokazde()
    {
        FalesnaInterakce interakce;
        // No generator is given here. A one-character set can only ever show that character.
        BehDrilu beh({"k"}); // the clock-seeded generator
        TFormCvicPismen okno(interakce, beh);
        okno.show();
        for (int i = 0; i < 20; ++i) {
            QCOMPARE(okno.lblZnak->text(), QStringLiteral("k"));
            okno.FormKeyPress('k');
            okno.TimPauzaTimer();
        }
    }

    // With four characters over 400 draws, a fair generator misses one with a chance well below
    // 1e-49.
    void nahodaPokryjeCelouSadu()
    {
        FalesnaInterakce interakce;
        BehDrilu beh({"abcd"});
        TFormCvicPismen okno(interakce, beh);
        okno.show();
        QSet<QString> videne;
        for (int i = 0; i < 400; ++i) {
            videne << okno.lblZnak->text();
            // Typing the shown character keeps the drill running. For these letters, the Unicode
            // value is the same as the byte.
            okno.FormKeyPress(okno.lblZnak->text().at(0).unicode());
            okno.TimPauzaTimer();
        }
        QCOMPARE(videne, (QSet<QString>{"a", "b", "c", "d"}));
    }

    void ukonceniJeZrusit_data()
    {
        QTest::addColumn<Zavreni>("zavri");
        QTest::newRow("menu item") << Zavreni([](TFormCvicPismen& o) { o.Ukoncvien1->trigger(); });
        QTest::newRow("Ctrl+K") << Zavreni(
            [](TFormCvicPismen& o) { QTest::keyClick(&o, Qt::Key_K, Qt::ControlModifier); });
        QTest::newRow("close box") << Zavreni([](TFormCvicPismen& o) { o.close(); });
    }

    void ukonceniJeZrusit()
    {
        QFETCH(Zavreni, zavri);
        Drill d("ab");
        d.spravne(5);
        // The Ctrl+K shortcut needs the window active, so the test waits for that first.
        d.okno.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d.okno, cekani::NejdeleMs));
        zavri(d.okno);
        QCOMPARE(d.okno.result(), modalni::Zrusit);
        QCOMPARE(d.beh.konec(), KonecBehu::Ukonceno);
        QVERIFY(!d.okno.isVisible());
        // Every way of ending stops both timers, and no message is shown.
        QVERIFY(!d.okno.TimPauza->isActive() && !d.okno.TimCasNaNapsani->isActive());
        QCOMPARE(d.okno.PocetSpravnych(), 5); // Ctrl+K was no typed character
        QVERIFY(d.interakce.zpravy().isEmpty());
    }

    void prazdnaSadaSeOdmitne()
    {
        FalesnaInterakce interakce;
        // An empty set is refused at once. exec() returns Zrusit with an error message, and no
        // record is kept.
        BehDrilu beh({});
        TFormCvicPismen okno(interakce, beh);
        QCOMPARE(okno.exec(), modalni::Zrusit);
        QCOMPARE(beh.konec(), KonecBehu::Ukonceno);
        QVERIFY(!beh.zaznam());
        QCOMPARE(interakce.texty(Druh::Chyba),
                 QStringList{QStringLiteral("Toto cvičení neobsahuje žádné znaky k opisování.")});
        okno.TimPauzaTimer(); // a stray tick draws nothing from the empty set
        QVERIFY(okno.lblZnak->text().isEmpty());
    }
};

QTEST_MAIN(TestCvicPismen)
#include "tst_cvicpismen.moc"
